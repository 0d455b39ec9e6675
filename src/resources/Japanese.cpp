// The plug-in's own resources, in Japanese (language 1041).
#include "resources/PageTemplates.h"
#include "resources/PluginImages.h"

#include <iterator>

namespace {

const ResourceString kStrings[] = {
    { 104, "コア全般" },
    { 105, "クロック" },
    { 106, "USART" },
    { 107, "FSMC" },
    { 108, "GPIO" },
    { 109, "Ethernet" },
    { 110, "トレース機能" },
    { 111, "トレース機能" },
    { 112, "Error: File %s\nMessage: %s" },
    { 114, "プリエンプション値で決まる割込みレベルを超えています。" },
    { 115, "デバイスIDが空白です。" },
    { 116, "受信バッファサイズ > XOFF送信レベル > XON送信レベル になっていません。" },
    { 117,
        "割込みレベルがカーネル割込みレベルよりも高くなっています。(数値が小さい方がより高い優先レベルとなります。)" },
    { 118, "例外番号" },
    { 119, "例外タイプ" },
    { 120, "起動番地" },
    { 121, "成功" },
    { 122, "失敗" },
    { 123, "SYSCLKは%lu[Hz]以下にしてください。" },
    { 124, "HCLKは%lu[Hz]以下にしてください。" },
    { 125, "PCLK1は%lu[Hz]以下にしてください。" },
    { 126, "PCLK2は%lu[Hz]以下にしてください。" },
    { 127, "fpll_in(PLLへの入力周波数)は%lu[Hz] - %lu[Hz]の範囲内でなければなりません。" },
    { 128, "fpll_out(PLLの出力周波数)は%lu[Hz] - %lu[Hz]の範囲内でなければなりません。" },
    { 129, "PLL48CKは%lu[Hz]以下にしてください。" },
    { 130, "PLLがSystem clockに選択されていますが、PLLが有効になっていません。" },
    { 131, "Ethernet使用時、HCLKは25MHz以上に設定してください。" },
    { 132, "MCO1は100MHz以下にしてください。" },
    { 135, "MCO2は100MHz以下にしてください。" },
    { 138,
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
