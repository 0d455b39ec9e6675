// Helpers of the document tests: a host that records what the document sends it, answering
// parameter queries from a table, and documents loaded with the fixture chips or the bundled ones.
#pragma once

#include "hostapi/KernelObjectImage.h"
#include "stm32f7/document/CStm32HighMcuDocument.h"

#include "util/GuardedBuffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

inline std::string DocumentData(const std::string& name)
{
    return std::string(TQ6_TEST_DATA_DIR) + "/stm32f7/document/" + name;
}

inline std::string BundledChip(const std::string& chip)
{
    return std::string(TQ6_BIN_DIR) + "/cfg/STM32F7/" + chip + ".pavin";
}

struct RecordingState {
    ProjectChip chip { "Maker", "PARAMCHIP", "BOARD-1" };
    int cpuId = 746;
    std::string coreName = "Cortex-M7";
    // The host's answers by target and name: a text for a text query, else read as an integer.
    std::map<std::pair<WPARAM, std::string>, std::string> answers;
    LRESULT periphResult = 0;
    // One line per message, in the form the host stand-in prints.
    std::vector<std::string> lines;
    std::vector<ParamQuery> queries; // the 0x8006 queries
    std::vector<PeriphQuery> periphQueries; // the 0x8008 requests
};

// Stands for the plug-in's host connection; only its address is used.
inline CKOVApApp* SelfConnection()
{
    static char token;
    return reinterpret_cast<CKOVApApp*>(&token);
}

class RecordingHost final : public DocumentHost {
public:
    explicit RecordingHost(RecordingState& state)
        : m_state(state)
    {
    }
    ProjectChip ChipIdentity() const override { return m_state.chip; }
    std::string StyleSheet() const override { return {}; }
    WORD LanguageId() const override { return 1041; }
    std::string LoadResourceString(UINT id) const override { return "string " + std::to_string(id); }
    std::string PluginDirectory() const override { return {}; }
    std::string ExpandPath(const std::string& path) const override { return path; }
    int CpuId() const override { return m_state.cpuId; }
    std::string CoreName() const override { return m_state.coreName; }
    CKOVApApp* HostConnection() override { return SelfConnection(); }
    LRESULT SendHostMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case HostMsgAddKernelObject:
        case HostMsgRemoveKernelObject:
            m_state.lines.push_back(ObjectLine(message, wParam, reinterpret_cast<const void*>(lParam)));
            return 0;
        case HostMsgGetParam:
            return Answer(wParam, *reinterpret_cast<const ParamQuery*>(lParam));
        case HostMsgPeriphRequest:
            m_state.periphQueries.push_back(*reinterpret_cast<const PeriphQuery*>(lParam));
            m_state.lines.push_back("periph " + std::string(m_state.periphQueries.back().name));
            return m_state.periphResult;
        default:
            return 0;
        }
    }

private:
    // The record read in place, during the message, as the host reads it.
    static std::string ObjectLine(UINT message, WPARAM kind, const void* record)
    {
        namespace Image = Kernel::Image;
        std::string line = std::string(message == HostMsgAddKernelObject ? "add " : "remove ") + std::to_string(kind)
            + " " + Image::ReadText(record, Image::kId);
        line += " ext=" + std::to_string(Image::ReadFlag(record, Image::Base::kExternalUse) ? 1 : 0);
        if (kind == 14)
            line += " intno=" + std::to_string(Image::ReadInt(record, Image::Isr::kInterruptNumber));
        if (kind == 15)
            line += " intno=" + std::to_string(Image::ReadInt(record, Image::NonKnlIsr::kInterruptNumber));
        if (kind == 8)
            line += " blocks=" + std::to_string(Image::ReadInt(record, Image::FixedMemPool::kBlockCount));
        return line;
    }

    LRESULT Answer(WPARAM target, const ParamQuery& query)
    {
        m_state.queries.push_back(query);
        // A query's value is an address; a set's is the value.
        m_state.lines.push_back("ask " + std::to_string(target) + " " + query.name
            + (query.operation == ParamOperationQuery
                    ? std::string()
                    : " set " + std::to_string(static_cast<std::int32_t>(query.value))));
        auto answer = m_state.answers.find({ target, query.name });
        if (answer == m_state.answers.end() || query.operation != ParamOperationQuery || !query.value)
            return 0;
        if (query.valueType == ParamValueText) {
            std::strcpy(reinterpret_cast<char*>(query.value), answer->second.c_str());
        } else {
            const std::int32_t number = std::stoi(answer->second);
            std::memcpy(reinterpret_cast<void*>(query.value), &number, sizeof number);
        }
        return 1;
    }

    RecordingState& m_state;
};

// A document of the fixture chip PARAMCHIP (or another chip and description) on a recording host.
struct RecordingDocument {
    explicit RecordingDocument(
        const std::string& description = DocumentData("PARAMCHIP.pavin"), const std::string& chip = "PARAMCHIP")
    {
        state.chip.name = chip;
        EXPECT_TRUE(document.LoadDescription(description)) << description;
    }

    // The integer answer of a query, or "unanswered"; the answer stays within the integer.
    std::string Integer(const char* name, std::int32_t index = 0)
    {
        GuardedBuffer place = GuardedBuffer::For<std::int32_t>(-99);
        const int result = document.GetParam(name, 0, index, 0, reinterpret_cast<ParamWord>(place.Data()), nullptr);
        EXPECT_TRUE(place.Intact()) << name << " is written past its integer";
        return result ? std::to_string(*place.As<std::int32_t>()) : std::string("unanswered");
    }
    // The text answer of a query, or "unanswered"; the answer stays within the host's buffer, zero included.
    std::string Text(const char* name, std::int32_t index = 0)
    {
        GuardedBuffer buffer(kParamTextLimit);
        const int result = document.GetParam(name, 1, index, 0, reinterpret_cast<ParamWord>(buffer.Data()), nullptr);
        EXPECT_TRUE(buffer.Intact()) << name << " is written past the host's " << kParamTextLimit << " bytes";
        const std::size_t length = strnlen(buffer.Data(), buffer.Size());
        if (result) {
            EXPECT_LT(length, buffer.Size()) << name << " is answered without its zero";
        }
        return result ? std::string(buffer.Data(), length) : std::string("unanswered");
    }

    RecordingState state;
    CStm32HighMcuDocument document { std::make_unique<RecordingHost>(state) };
};
