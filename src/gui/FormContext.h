// FormContext: what a page receives when the form manager creates it.
#pragma once

#include <cstdint>

class CKOVApDocument;

struct FormContext {
    CKOVApDocument* document = nullptr;
    std::int32_t instance = 0; // GPIO port, USART channel or Ethernet channel; unused by single pages
};
