#include "EditorPage.h"

#include "EmgEditor.h"

#include "plat/ComboBox.h"
#include "plat/Format.h"

CEditorPage::CEditorPage(uint32_t templateId, CZorCalEmgDialog& editor)
    : plat::Dialog(templateId), editor_(editor)
{
}

bool CEditorPage::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    Refresh();
    return true;
}

EditorTables& CEditorPage::Tables()
{
    return editor_.Tables();
}

uint16_t WordOf(const vyremg::Words& table, size_t word)
{
    return word < table.size() ? table[word] : 0;
}

void SetWord(vyremg::Words& table, size_t word, uint32_t value)
{
    if (word < table.size())
        table[word] = static_cast<uint16_t>(value & 0xFFFF);
}

std::wstring TwoDigits(int value)
{
    return plat::FormatW(L"%.2u", static_cast<unsigned>(value));
}

void FillCombo(plat::Dialog& page, int comboId, const std::vector<std::wstring>& texts, int selected)
{
    auto* combo = page.Find<plat::ComboBox>(comboId);
    if (!combo)
        return;
    combo->ResetContent();
    for (const std::wstring& text : texts)
        combo->AddString(text);
    combo->SetCurSel(texts.empty() ? -1 : selected);
    if (texts.empty())
        combo->EnableWindow(false);
}
