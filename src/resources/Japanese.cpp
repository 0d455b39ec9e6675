// The plug-in's own resources, in Japanese (language 1041).
#include "resources/PageTemplates.h"
#include "resources/PluginImages.h"
#include "resources/ResourceIds.h"

#include <iterator>

namespace {

const ResourceString kStrings[] = {
    { IDS_PAGE_CORE, "コア全般" },
    { IDS_PAGE_CLOCK, "クロック" },
    { IDS_PAGE_USART, "USART" },
    { IDS_PAGE_FSMC, "FSMC" },
    { IDS_PAGE_GPIO, "GPIO" },
    { IDS_PAGE_ETHERNET, "Ethernet" },
    { IDS_PAGE_TRACE, "トレース機能" },
    { IDS_TRACE_BUFFER, "トレース機能" },
    { IDS_DESCRIPTION_FILE_ERROR, "Error: File %s\nMessage: %s" },
    { IDS_LEVEL_OUT_OF_RANGE, "プリエンプション値で決まる割込みレベルを超えています。" },
    { IDS_EMPTY_DEVICE_ID, "デバイスIDが空白です。" },
    { IDS_FLOW_LEVELS_NOT_FALLING, "受信バッファサイズ > XOFF送信レベル > XON送信レベル になっていません。" },
    { IDS_LEVEL_ABOVE_KERNEL,
        "割込みレベルがカーネル割込みレベルよりも高くなっています。(数値が小さい方がより高い優先レベルとなります。)" },
    { IDS_COLUMN_EXCEPTION_NUMBER, "例外番号" },
    { IDS_COLUMN_EXCEPTION_TYPE, "例外タイプ" },
    { IDS_COLUMN_HANDLER_ADDRESS, "起動番地" },
    { IDS_SUCCEEDED, "成功" },
    { IDS_FAILED, "失敗" },
    { IDS_SYSCLK_TOO_HIGH, "SYSCLKは%lu[Hz]以下にしてください。" },
    { IDS_HCLK_TOO_HIGH, "HCLKは%lu[Hz]以下にしてください。" },
    { IDS_PCLK1_TOO_HIGH, "PCLK1は%lu[Hz]以下にしてください。" },
    { IDS_PCLK2_TOO_HIGH, "PCLK2は%lu[Hz]以下にしてください。" },
    { IDS_PLL_INPUT_OUT_OF_RANGE, "fpll_in(PLLへの入力周波数)は%lu[Hz] - %lu[Hz]の範囲内でなければなりません。" },
    { IDS_PLL_OUTPUT_OUT_OF_RANGE, "fpll_out(PLLの出力周波数)は%lu[Hz] - %lu[Hz]の範囲内でなければなりません。" },
    { IDS_PLL48CK_TOO_HIGH, "PLL48CKは%lu[Hz]以下にしてください。" },
    { IDS_PLL_NOT_ENABLED, "PLLがSystem clockに選択されていますが、PLLが有効になっていません。" },
    { IDS_ETHERNET_HCLK_TOO_LOW, "Ethernet使用時、HCLKは25MHz以上に設定してください。" },
    { IDS_MCO1_TOO_HIGH, "MCO1は100MHz以下にしてください。" },
    { IDS_MCO2_TOO_HIGH, "MCO2は100MHz以下にしてください。" },
    { IDS_LOSSY_SAVE,
        "チップ記述ファイルを読み込めないか、周辺機能の数がないため、プロジェクトを保存しませんでした。"
        "保存すると、開いたプロジェクトの次の設定が失われます:" },
};

const ResourceVersionString kVersionStrings[] = {
    { "041104b0", "ProductName", "TQ6 Configurator STM32F7 CPU plug-in" },
    { "041104b0", "FileVersion", "1.0.0.0" },
    { "041104b0", "FileDescription", "STM32F7 シリーズ CPU プラグイン" },
    { "041104b0", "LegalCopyright", "Copyright (C) 2026 the TQ6 plug-in developers" },
    { "041104b0", "SpecialBuild", "" },
};

const ResourceTable& JapaneseResources()
{
    static const ResourceTable table { kStrings, std::size(kStrings), kVersionStrings, std::size(kVersionStrings),
        &PluginIcon(), 1, &PluginBitmapStrip(), 1, PageTemplates::kDialogs, std::size(PageTemplates::kDialogs) };
    return table;
}

} // namespace

TQ6_DEFINE_RESOURCE_TABLE(JapaneseResources())
