// FakeDocument: a document that answers parameter queries from a table and records every query.
#pragma once

#include "documentapi/DocumentStub.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

class FakeDocument final : public DocumentStub {
public:
    struct Query {
        std::string name;
        std::int32_t valueType;
        std::int32_t index;
        std::int32_t operation;
        CKOVApApp* requester;
    };

    // Texts answer text queries and integers integer queries, under "name" or "name#index". A name in
    // silentAnswers is answered without a value being written; "CFG_THROW" throws.
    int GetParam(const char* name, std::int32_t valueType, std::int32_t index, std::int32_t operation, ParamWord value,
        CKOVApApp* requester) override
    {
        queries.push_back({ name, valueType, index, operation, requester });
        const std::string key = index ? std::string(name) + "#" + std::to_string(index) : std::string(name);
        if (key == "CFG_THROW")
            throw std::runtime_error("provider failed");
        if (silentAnswers.count(key))
            return 1;
        if (fillingAnswers.count(key)) {
            std::memset(reinterpret_cast<char*>(value), fillingAnswers[key], kParamTextLimit); // no zero
            return 1;
        }
        if (valueType == ParamValueText) {
            auto text = texts.find(key);
            if (text == texts.end())
                return 0;
            std::strncpy(reinterpret_cast<char*>(value), text->second.c_str(), kParamTextLimit - 1);
            return 1;
        }
        auto integer = integers.find(key);
        if (integer == integers.end())
            return 0;
        *reinterpret_cast<std::int32_t*>(value) = integer->second;
        return 1;
    }

    std::map<std::string, std::string> texts;
    std::map<std::string, std::int32_t> integers;
    std::map<std::string, bool> silentAnswers;
    std::map<std::string, char> fillingAnswers; // the whole buffer the host passes, without a zero
    std::vector<Query> queries;
};
