#include "platform/Images.h"

#include "platform/ModuleRegistry.h"

using namespace ModuleRegistry;

namespace {

const ResourceImage* FindImage(const ResourceImage* images, std::size_t count, UINT id)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (images[i].id == id)
            return &images[i];
    }
    return nullptr;
}

void* MakeImage(Module& module, const ResourceImage& source, int width, int height)
{
    auto image = std::make_unique<Image>();
    image->size = { width > 0 ? width : source.width, height > 0 ? height : source.height, source.bitsPerPixel };
    module.images.push_back(std::move(image));
    return module.images.back().get();
}

} // namespace

int GetSystemMetrics(int index) { return index == SM_CXSMICON || index == SM_CYSMICON ? 16 : 0; }

void* LoadImage(HINSTANCE handle, UINT id, UINT type, int width, int height, UINT)
{
    Module* module = Find(handle);
    if (!module || !module->resources)
        return nullptr;
    const ResourceTable& table = *module->resources;
    const ResourceImage* source = type == IMAGE_ICON ? FindImage(table.icons, table.iconCount, id)
                                                     : FindImage(table.bitmaps, table.bitmapCount, id);
    return source ? MakeImage(*module, *source, width, height) : nullptr;
}

HBITMAP LoadBitmap(HINSTANCE module, UINT id)
{
    return static_cast<HBITMAP>(LoadImage(module, id, IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
}

ImageSize GetImageSize(const void* image)
{
    for (auto& module : Instance().modules) {
        for (auto& candidate : module->images) {
            if (candidate.get() == image)
                return candidate->size;
        }
    }
    return {};
}
