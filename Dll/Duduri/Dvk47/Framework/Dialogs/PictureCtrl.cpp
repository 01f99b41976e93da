#include "Framework/Dialogs/PictureCtrl.h"

#include "plat/ModuleState.h"

#include <algorithm>

namespace
{

plat::Rect PictureRect(const std::optional<plat::Picture>& picture)
{
    const PictureSize size = GetPictureSize(picture);
    return {0, 0, size.width, size.height};
}

bool HasText(uint32_t id)
{
    const plat::ResourceBundle* bundle = plat::CurrentResources();
    return bundle && bundle->FindString(id);
}

} // namespace

void CPictureCtrl::PreSubclassWindow()
{
    const int id = control->GetDlgCtrlID();
    if (id > 0 && !picture)
    {
        control->Invalidate(true);
        LoadPictureResource(picture, static_cast<uint32_t>(id));
    }
    broken = id <= 0 || !HasText(static_cast<uint32_t>(id));
}

void CPictureCtrl::FitToPicture()
{
    if (!control)
        return;
    const PictureSize size = GetPictureSize(picture);
    const plat::Rect client = control->GetClientRect();
    const plat::Rect at = control->GetRect();
    control->MoveWindow({at.left, at.top, at.left + std::min(size.width, client.Width()),
                         at.top + std::min(size.height, client.Height())});
}

bool CPictureCtrl::OnPaint(plat::PaintContext& dc)
{
    if (!picture || !control)
        return true;
    const plat::Rect where = plat::Intersect(PictureRect(picture), control->GetClientRect());
    RenderPicture(dc, picture, where.left, where.top, where.right, where.bottom);
    return true;
}

bool CPictureCtrl::OnEraseBkgnd(plat::PaintContext& dc)
{
    if (!control)
        return false;
    dc.ExcludeClipRect(PictureRect(picture));
    dc.FillRect(control->GetClientRect(), control->ClassBrush());
    dc.RemoveClip();
    return true;
}

bool LoadPictureResource(std::optional<plat::Picture>& picture, uint32_t id)
{
    const plat::ResourceBundle* bundle = plat::CurrentResources();
    const plat::BinaryResource* image = bundle ? bundle->FindBinary("IMAGE", id) : nullptr;
    if (!image || image->bytes.empty())
        return false;
    return LoadPictureFromFile(picture, image->bytes);
}

bool LoadPictureFromFile(std::optional<plat::Picture>& picture, const std::vector<uint8_t>& bytes)
{
    picture = plat::DecodeBitmap(bytes);
    return true;
}

PictureSize GetPictureSize(const std::optional<plat::Picture>& picture)
{
    if (!picture)
        return {};
    return {plat::HimetricToPixels(picture->HimetricWidth()),
            plat::HimetricToPixels(picture->HimetricHeight())};
}

bool RenderPicture(plat::PaintContext& dc, const std::optional<plat::Picture>& picture, int left, int top,
                   int right, int bottom)
{
    if (left == 0 && top == 0 && right == 0 && bottom == 0)
    {
        const PictureSize size = GetPictureSize(picture);
        right = size.width;
        bottom = size.height;
    }
    if (picture)
        dc.RenderPicture({left, top, right, bottom});
    return true;
}
