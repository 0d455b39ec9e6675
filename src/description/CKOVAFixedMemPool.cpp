#include "description/CKOVAFixedMemPool.h"

#include "description/KernelObjectReading.h"
#include "description/XmlNode.h"
#include "hostapi/KernelObjectImage.h"

#include <boost/property_tree/ptree.hpp>

#include <cstddef>

namespace Kernel::Balvony {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof" // the layout is the compiler's, checked here
static_assert(offsetof(CKOVAFixedMemPool, id) == Image::Offset(Image::kId));
static_assert(offsetof(CKOVAFixedMemPool, attribute) == Image::Offset(Image::FixedMemPool::kAttribute));
static_assert(offsetof(CKOVAFixedMemPool, blockCount) == Image::Offset(Image::FixedMemPool::kBlockCount));
static_assert(offsetof(CKOVAFixedMemPool, blockSize) == Image::Offset(Image::FixedMemPool::kBlockSize));
static_assert(offsetof(CKOVAFixedMemPool, extraValue) == Image::Offset(Image::FixedMemPool::kExtraValue));
static_assert(offsetof(CKOVAFixedMemPool, direct) == Image::Offset(Image::FixedMemPool::kDirect));
static_assert(offsetof(CKOVAFixedMemPool, extraText) == Image::Offset(Image::FixedMemPool::kExtraText));
static_assert(offsetof(CKOVAFixedMemPool, sizeExpression) == Image::Offset(Image::FixedMemPool::kSizeExpression));
#pragma GCC diagnostic pop
#if defined(__i386__)
static_assert(sizeof(CKOVAFixedMemPool) == Image::FixedMemPool::kSize);
#endif

void KERNEL_HOST_CALL CKOVAFixedMemPool::Reset() { *this = CKOVAFixedMemPool(); }

bool KERNEL_HOST_CALL CKOVAFixedMemPool::Read(const boost::property_tree::ptree& node, KernelObjectForm form)
{
    CKOVAKernelObjBase::Read(node, form);
    if (form == KernelObjectForm::Description) {
        id = PAVIN::AttributeText(node, "CFG_MPFID", "ID_MPF");
        for (const auto& [tag, child] : node) {
            const std::string& text = child.data();
            if (tag == "CFG_BLKCNT")
                blockCount = IntegerValue(text, 1);
            else if (tag == "CFG_BLKSZ")
                blockSize = IntegerValue(text, 64);
            else if (tag == "CFG_MPFATR")
                attribute = IntegerValue(text, 0) & 1;
            else if (tag == "CFG_MPFDIRECT")
                direct = BooleanValue(text, true);
            else if (tag == "CFG_MPFEXP")
                sizeExpression = text;
        }
        return true;
    }
    if (!IsUserObject(node))
        return false;
    id = PAVIN::AttributeText(node, "id", "ID_MPF");
    for (const auto& [tag, child] : node) {
        if (tag == "block") {
            blockCount = IntegerChild(child, "count", 1);
            blockSize = IntegerChild(child, "size", 64);
        } else if (tag == "attribute") {
            attribute = IntegerValue(child.data(), 0) & 1;
        }
    }
    return true;
}

void KERNEL_HOST_CALL CKOVAFixedMemPool::Assign(const CKOVAFixedMemPool& other)
{
    if (this != &other)
        *this = other;
}

} // namespace Kernel::Balvony
