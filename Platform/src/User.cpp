#include "plat/User.h"

namespace plat
{

namespace
{
User* g_user = nullptr;
}

void SetUser(User* user)
{
    g_user = user;
}

User* CurrentUser()
{
    return g_user;
}

} // namespace plat
