#include "pages/ChipDocument.h"

#include "PageFixture.h"
#include "documentapi/DocumentStub.h"
#include "pages/CCoreView.h"

#include <memory>
#include <vector>

namespace {

// A document of another kind than the chip's.
class OtherDocument final : public DocumentStub {
public:
    int GetParam(const char*, std::int32_t, std::int32_t, std::int32_t, ParamWord, CKOVApApp*) override { return 0; }
};

} // namespace

TEST(ChipDocument, IsTheViewsDocumentOnlyWhenThatIsTheChipsDocument)
{
    CCoreView view;
    EXPECT_EQ(ChipDocument(view), nullptr) << "no document";

    OtherDocument other;
    FormContext otherContext { &other, 0 };
    view.Attach(&otherContext);
    EXPECT_EQ(ChipDocument(view), nullptr) << "a document of another kind";

    std::vector<ObjectMessage> messages;
    CStm32HighMcuDocument chip(std::make_unique<PageHost>("STM32F746NG", messages));
    FormContext chipContext { &chip, 0 };
    view.Attach(&chipContext);
    EXPECT_EQ(ChipDocument(view), &chip);
}
