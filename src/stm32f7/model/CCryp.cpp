#include "stm32f7/model/CCryp.h"

#include "stm32f7/model/ProjectValue.h"

#include <boost/property_tree/ptree.hpp>

namespace {

constexpr const char* kCrypUse = "CFG_STM32F_CRYP_USE";
constexpr const char* kCrypIntlvl = "CFG_STM32F_CRYP_INTLVL";
constexpr const char* kHashUse = "CFG_STM32F_HASH_USE";
constexpr const char* kHashIntlvl = "CFG_STM32F_HASH_INTLVL";

} // namespace

void CCryp::Reset() { *this = CCryp(); }

void CCryp::Load(const boost::property_tree::ptree& element)
{
    crypUse = BooleanOr(ChildText(element, kCrypUse), false);
    crypIntlvl = IntegerOr(ChildText(element, kCrypIntlvl), 240);
    hashUse = BooleanOr(ChildText(element, kHashUse), false);
    hashIntlvl = IntegerOr(ChildText(element, kHashIntlvl), 240);
}

void CCryp::Save(boost::property_tree::ptree& element) const
{
    AddChildText(element, kCrypUse, BooleanText(crypUse));
    AddChildText(element, kCrypIntlvl, std::to_string(crypIntlvl));
    AddChildText(element, kHashUse, BooleanText(hashUse));
    AddChildText(element, kHashIntlvl, std::to_string(hashIntlvl));
}
