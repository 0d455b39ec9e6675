#include "stm32f7/model/CoreElement.h"

#include "stm32f7/model/ProjectValue.h"

#include <boost/property_tree/ptree.hpp>

namespace {

constexpr const char* kPreemption = "CFG_PREEMPTION";
constexpr const char* kSystickUse = "CFG_SYSTICK_USE";
constexpr const char* kSystickLevel = "CFG_SYSTICK_INTLVL";
constexpr const char* kSleepMode = "CFG_SLEEP_MODE";
constexpr const char* kException = "Exception";

} // namespace

void ReadExceptionNode(const boost::property_tree::ptree& element, CPU::Balvony::CKOVACpuCortexM::Exception& exception)
{
    exception.number = IntegerOr(AttributeValue(element, "no"), 0);
    exception.type = TextOr(AttributeValue(element, "type"), "");
    exception.userHandler = TextOr(AttributeValue(element, "hdr"), "");
    exception.defaultHandler = TextOr(AttributeValue(element, "default"), "");
}

void LoadCoreElement(const boost::property_tree::ptree& element, CPU::Balvony::CKOVACpuCortexM& core)
{
    core.priorityBits = static_cast<std::int32_t>(UnsignedOr(ChildText(element, kPreemption), 4));
    core.systickUsed = BooleanOr(ChildText(element, kSystickUse), true);
    core.systickLevel = static_cast<std::int32_t>(UnsignedOr(ChildText(element, kSystickLevel), 255));
    core.sleepMode = BooleanOr(ChildText(element, kSleepMode), false);
    core.exceptions.clear();
    for (const auto& [name, child] : element) {
        if (name != kException)
            continue;
        CPU::Balvony::CKOVACpuCortexM::Exception exception;
        ReadExceptionNode(child, exception);
        core.exceptions.push_back(std::move(exception));
    }
}

void SaveCoreElement(boost::property_tree::ptree& cpu, const CPU::Balvony::CKOVACpuCortexM& core)
{
    boost::property_tree::ptree& element = AddChildElement(cpu, "Core");
    AddChildText(element, kPreemption, std::to_string(static_cast<std::uint32_t>(core.priorityBits)));
    AddChildText(element, kSystickUse, BooleanText(core.systickUsed));
    AddChildText(element, kSystickLevel, std::to_string(static_cast<std::uint32_t>(core.systickLevel)));
    AddChildText(element, kSleepMode, BooleanText(core.sleepMode));
    for (const auto& exception : core.exceptions) {
        boost::property_tree::ptree& node = AddChildElement(element, kException);
        AddAttribute(node, "no", std::to_string(exception.number));
        AddAttribute(node, "type", exception.type);
        AddAttribute(node, "hdr", exception.userHandler);
        AddAttribute(node, "default", exception.defaultHandler);
    }
}
