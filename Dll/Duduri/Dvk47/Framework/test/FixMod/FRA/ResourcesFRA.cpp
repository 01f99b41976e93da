// The test module's French resource library: a few translated texts.

#include "../FixResources.h"

#include "Framework/Host/HostAbi.h"

MODULE_EXPORT const plat::ResourceBundle* PlatResources()
{
    static const plat::ResourceBundle bundle = FixBundle(
        {
            {17001, L"Action annul\u00e9e\nErreur interne de Pelmora"},
            {17010, L"Cette fonction ne peut pas \u00eatre ex\u00e9cut\u00e9e\nUne autre action est en cours "
                    L"sur cette "
                    L"machine"},
            {17300, L"Erreurs de configuration du module de test"},
        },
        std::nullopt);
    return &bundle;
}
