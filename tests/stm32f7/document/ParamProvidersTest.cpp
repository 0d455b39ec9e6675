// The vocabulary of the nine parameter providers, each a table of names with their answers on the
// fixture chip PARAMCHIP, through the document's GetParam as a caller asks.
#include "DocumentFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

enum class Form { Integer, Text };

struct Case {
    const char* name;
    std::int32_t index;
    Form form;
    const char* answer; // "unanswered" when neither a provider nor the host answers
};

void ExpectAnswers(RecordingDocument& fixture, const Case* begin, const Case* end)
{
    for (const Case* test = begin; test != end; ++test) {
        SCOPED_TRACE(std::string(test->name) + " " + std::to_string(test->index));
        EXPECT_EQ(
            test->form == Form::Text ? fixture.Text(test->name, test->index) : fixture.Integer(test->name, test->index),
            test->answer);
    }
}

template <std::size_t Count> void ExpectAnswers(RecordingDocument& fixture, const Case (&cases)[Count])
{
    ExpectAnswers(fixture, cases, cases + Count);
}

constexpr Form I = Form::Integer;
constexpr Form T = Form::Text;

} // namespace

TEST(ParamProviders, Core)
{
    RecordingDocument fixture;
    auto& core = fixture.document.Configs().core;
    core.priorityBits = 2;
    core.exceptions[1].userHandler = "my_hard_fault";
    const Case cases[] = {
        { "CFG_PREEMPTION", 0, I, "2" }, { "CFG_PREEMPTION_MAX", 0, I, "3" }, { "CFG_SYSTICK_USE", 0, I, "1" },
        { "CFG_SYSTICK_INTLVL", 0, I, "255" }, { "CFG_SYSTICK_INTNO", 0, I, "15" },
        { "CFG_SYSTICK_ISR", 0, T, "_param_systick" }, { "CFG_SYSTICK_EXINF", 0, T, "7" },
        { "CFG_SYSTICK_INIT", 0, T, "_param_systick_init" }, { "CFG_SLEEP_MODE", 0, I, "0" },
        { "CFG_INTNOMAX", 0, I, "97" }, { "CFG_CPUID", 0, I, "746" }, { "CFG_CPU_TARGET", 0, T, "BOARD-1" },
        { "CFG_CPU_CORE_COUNT", 0, I, "1" }, { "CFG_CPU_COREID", 0, I, "4" }, { "CFG_CPU_CORE", 0, T, "Cortex-M7" },
        { "CFG_CPU_CORE_DIR", 0, T, "" }, { "CFG_CPU_CORE_DIR", 1, T, "" }, // the index plays no part
        { "CFG_CPU_CORE_DIR", 0, I,
            "unanswered" }, // a text only { "CFG_EXCEPTION_COUNT", 0, I, "6" }, { "CFG_EXCEPTION_INTNO", 0, I, "2" },
        { "CFG_EXCEPTION_INTNO", 5, I, "12" }, { "CFG_EXCEPTION_INTNO", 6, I, "unanswered" },
        { "CFG_EXCEPTION_INTNO", -1, I, "unanswered" }, { "CFG_EXCEPTION_DEFHDR", 5, T, "except_debug_monitor" },
        { "CFG_EXCEPTION_HDR", 1, T, "my_hard_fault" }, { "CFG_EXCEPTION_HDR", 0, T, "" },
        { "CFG_EXCEPTION_HDR", 6, T, "unanswered" }, { "CFG_PERIPH_MPU", 0, I, "8" }, { "CFG_PERIPH_FPU", 0, I, "2" },
        { "CFG_STM32F_FLASH_LOC", 0, I, "134217728" }, { "CFG_FLASH_LOC", 0, I, "134217728" },
        { "CFG_STM32F_FLASH_SIZE", 0, I, "1048576" }, { "CFG_FLASH_SIZE", 0, I, "1048576" },
        { "CFG_STM32F_SRAM_LOC", 0, I, "536870912" }, { "CFG_SRAM_LOC", 0, I, "536870912" },
        { "CFG_STM32F_SRAM_SIZE", 0, I, "327680" }, { "CFG_SRAM_SIZE", 0, I, "327680" },
        { "CFG_cpuid", 0, I, "unanswered" }, // names are compared with case
    };
    ExpectAnswers(fixture, cases);
    // The two flags the other way round, so that each differs from the other and from the core count of 1,
    // and priority bits that differ from the FPU count and the first exception number of 2.
    core.systickUsed = false;
    core.sleepMode = true;
    core.priorityBits = 1;
    const Case changed[] = {
        { "CFG_SYSTICK_USE", 0, I, "0" },
        { "CFG_SLEEP_MODE", 0, I, "1" },
        { "CFG_CPU_CORE_COUNT", 0, I, "1" },
        { "CFG_PREEMPTION", 0, I, "1" },
        { "CFG_PERIPH_FPU", 0, I, "2" },
        { "CFG_EXCEPTION_INTNO", 0, I, "2" },
    };
    ExpectAnswers(fixture, changed);
}

// Two clocks: any two settings that share a value in one differ in the other, so that each answer is
// known to be its own setting's.
TEST(ParamProviders, Clock)
{
    CClock pll; // 216 MHz from HSE through the PLL
    pll.hse = 0x100000000ull + 25000000; // the low 32 bits are answered
    pll.hsi = 16000000;
    pll.hsebyp = 0;
    pll.pllsrc = 1;
    pll.pllm = 25;
    pll.plln = 432;
    pll.pllp = 2;
    pll.pllq = 9;
    pll.pllon = 1;
    pll.sw = 2;
    pll.hpre = 1;
    pll.ppre1 = 4;
    pll.ppre2 = 2;
    pll.voltage = 3;
    pll.sysclk = 216000000;
    pll.hclk = 216000000;
    pll.pclk1 = 54000000;
    pll.pclk2 = 108000000;
    CClock hse; // a bypassed HSE of 8 MHz for SYSCLK, the PLL on but not chosen
    hse.hse = 8000000;
    hse.hsi = 16000000;
    hse.hsebyp = 1;
    hse.pllsrc = 0;
    hse.pllm = 8;
    hse.plln = 192;
    hse.pllp = 8;
    hse.pllq = 4;
    hse.pllon = 1;
    hse.sw = 1;
    hse.hpre = 2;
    hse.ppre1 = 1;
    hse.ppre2 = 16;
    hse.voltage = 0;
    hse.sysclk = 8000000;
    hse.hclk = 4000000;
    hse.pclk1 = 4000000;
    hse.pclk2 = 250000;
    const struct {
        const char* name;
        const char* pll;
        const char* hse;
    } cases[] = {
        { "CFG_STM32F_CLOCK_HSE", "25000000", "8000000" },
        { "CFG_STM32F_CLOCK_HSEBYP", "0", "1" },
        { "CFG_STM32F_CLOCK_PLLSRC", "1", "0" },
        { "CFG_STM32F_CLOCK_PLLM", "25", "8" },
        { "CFG_STM32F_CLOCK_PLLN", "432", "192" },
        { "CFG_STM32F_CLOCK_PLLP", "2", "8" },
        { "CFG_STM32F_CLOCK_PLLQ", "9", "4" },
        { "CFG_STM32F_CLOCK_PLLON", "1", "1" },
        { "CFG_STM32F_CLOCK_SW", "2", "1" },
        { "CFG_STM32F_CLOCK_HPRE", "1", "2" },
        { "CFG_STM32F_CLOCK_PPRE1", "4", "1" },
        { "CFG_STM32F_CLOCK_PPRE2", "2", "16" },
        { "CFG_STM32F_CLOCK_VOLTAGE", "3", "0" },
        { "CFG_STM32F_CLOCK_SYSCLK", "216000000", "8000000" },
        { "CFG_STM32F_CLOCK_HCLK", "216000000", "4000000" },
        { "CFG_STM32F_CLOCK_PCLK1", "54000000", "4000000" },
        { "CFG_STM32F_CLOCK_PCLK2", "108000000", "250000" },
        { "CFG_STM32F_CLOCK_HSI16", "16000000", "16000000" },
        { "CFG_STM32F_CLOCK_HSI", "unanswered", "unanswered" },
    };
    for (const CClock* clock : { &pll, &hse }) {
        SCOPED_TRACE(clock == &pll ? "PLL" : "HSE");
        RecordingDocument fixture;
        fixture.document.Configs().clock = *clock;
        for (const auto& test : cases) {
            SCOPED_TRACE(test.name);
            EXPECT_EQ(fixture.Integer(test.name), clock == &pll ? test.pll : test.hse);
        }
    }
}

TEST(ParamProviders, Gpio)
{
    RecordingDocument fixture;
    CGpioCtrl& gpio = fixture.document.Configs().gpio;
    gpio.moder[1] = 0x12;
    gpio.otyper[1] = 0x13;
    gpio.ospeedr[1] = 0x14;
    gpio.pupdr[1] = 0x15;
    gpio.odr[1] = 0x16;
    gpio.afrl[1] = 0x17;
    gpio.afrh[1] = 0x18;
    gpio.odr[10] = 0xFFFFFFFF;
    const Case cases[] = {
        { "CFG_STM32F_GPIO_COUNT", 0, I, "2" },
        { "CFG_STM32F_GPIO_EXIST", 0x0000, I, "1" },
        { "CFG_STM32F_GPIO_EXIST", 0x0001, I, "0" }, // disabled
        { "CFG_STM32F_GPIO_EXIST", 0x0002, I, "0" }, // not a combo box
        { "CFG_STM32F_GPIO_EXIST", 0x0003, I, "0" }, // no parameter
        { "CFG_STM32F_GPIO_EXIST", 0x000F, I, "1" },
        { "CFG_STM32F_GPIO_EXIST", 0x0010, I, "unanswered" }, // pin 16
        { "CFG_STM32F_GPIO_EXIST", 0x0103, I, "1" },
        { "CFG_STM32F_GPIO_EXIST", 0x0200, I, "0" }, // port C is not described
        { "CFG_STM32F_GPIO_EXIST", 0x0A00, I, "0" },
        { "CFG_STM32F_GPIO_EXIST", 0x0B00, I, "unanswered" }, // past K
        { "CFG_STM32F_GPIO_RESET_MODER", 0x0000, I, "-1476395008" },
        { "CFG_STM32F_GPIO_RESET_OTYPER", 0x0000, I, "1" },
        { "CFG_STM32F_GPIO_RESET_OTYPER", 0x0001, I, "1" }, // the pin plays no part
        { "CFG_STM32F_GPIO_RESET_OSPEEDR", 0x0000, I, "201326592" },
        { "CFG_STM32F_GPIO_RESET_PUPDR", 0x0000, I, "1677721600" },
        { "CFG_STM32F_GPIO_RESET_MODER", 0x0100, I, "unanswered" }, // B has no reset words
        { "CFG_STM32F_GPIO_RESET_MODER", 0x0B00, I, "unanswered" },
        { "CFG_STM32F_GPIO_MODER", 0x0100, I, "18" },
        { "CFG_STM32F_GPIO_OTYPER", 0x0100, I, "19" },
        { "CFG_STM32F_GPIO_OSPEEDR", 0x0100, I, "20" },
        { "CFG_STM32F_GPIO_PUPDR", 0x0100, I, "21" },
        { "CFG_STM32F_GPIO_ODR", 0x0100, I, "22" },
        { "CFG_STM32F_GPIO_AFRL", 0x0105, I, "23" }, // the pin plays no part
        { "CFG_STM32F_GPIO_AFRH", 0x0100, I, "24" },
        { "CFG_STM32F_GPIO_ODR", 0x0A00, I, "-1" },
        { "CFG_STM32F_GPIO_ODR", 0x0B00, I, "unanswered" },
        { "CFG_STM32F_GPIO_ODR", -1, I, "unanswered" },
    };
    ExpectAnswers(fixture, cases);
}

// Texts of the configuration and the host, longer than the host's buffer, reach it cut to 254 bytes and the zero
// (the fixture's text query checks the canaries after the 255 bytes).
TEST(ParamProviders, LongTextsStayWithinTheHostsBuffer)
{
    const std::string cut(kParamTextLimit - 1, 'x');
    const std::string longText = cut + std::string(300, 'y');
    RecordingDocument fixture;
    fixture.state.chip.target = longText;
    fixture.state.coreName = longText;
    fixture.document.Configs().uarts.at(0).deviceId = longText;
    fixture.document.Configs().core.exceptions[1].userHandler = longText;
    const std::string answer = cut; // held, as the cases keep only a pointer
    const Case cases[] = {
        { "CFG_CPU_TARGET", 0, T, answer.c_str() },
        { "CFG_CPU_CORE", 0, T, answer.c_str() },
        { "CFG_STM32F_UARTID", 0, T, answer.c_str() },
        { "CFG_EXCEPTION_HDR", 1, T, answer.c_str() },
    };
    ExpectAnswers(fixture, cases);
}

TEST(ParamProviders, Uart)
{
    RecordingDocument fixture;
    CUart& second = fixture.document.Configs().uarts.at(1);
    second.use = true;
    second.intlvl = 32;
    second.txbufsz = 100;
    second.rxbufsz = 200;
    second.xoff = 150;
    second.xon = 50;
    second.hardflow = false;
    second.usartsel = 3;
    fixture.document.Configs().uarts.at(0).hardflow = true;
    const Case cases[] = {
        { "CFG_STM32F_UART_COUNT", 0, I, "2" }, { "CFG_PERIPH_UART", 0, I, "2" }, { "CFG_STM32F_UART_USE", 0, I, "0" },
        { "CFG_STM32F_UART_USE", 1, I, "1" }, { "CFG_PERIPH_UART_USE", 1, I, "1" },
        { "CFG_STM32F_UART_USE", 2, I, "unanswered" }, { "CFG_STM32F_UART_USE", -1, I, "unanswered" },
        { "CFG_STM32F_UARTID", 0, T, "DID_PARAM1" }, { "CFG_PERIPH_UARTID", 1, T, "DID_PARAM2" },
        { "CFG_STM32F_UARTID", 2, T, "unanswered" }, { "CFG_STM32F_UART_INIT", 0, T, "_param_uart_init" },
        { "CFG_STM32F_UART_INTLVL", 1, I, "32" }, { "CFG_STM32F_UART_TXBUFSZ", 1, I, "100" },
        { "CFG_STM32F_UART_RXBUFSZ", 1, I, "200" }, { "CFG_STM32F_UART_XOFF", 1, I, "150" },
        { "CFG_STM32F_UART_XON", 1, I, "50" }, { "CFG_STM32F_UART_HARDFLOW", 1, I, "0" },
        { "CFG_STM32F_UART_HARDFLOW", 0, I, "1" }, { "CFG_STM32F7_UART_USARTSEL", 1, I, "3" },
        { "CFG_STM32F_UART_TX_SEMID", 0, T, "ID_PARAM_USART1_TXSEM" },
        { "CFG_STM32F_UART_RX_SEMID", 0, T, "ID_PARAM_USART1_RXSEM" },
        { "CFG_STM32F_UART_TX_SEMID", 1, T, "ID_PARAM_USART2_TXSEM" },
        { "CFG_STM32F_UART_RX_SEMID", 1, T, "ID_PARAM_USART2_RXSEM" }, // the first of that name
        { "CFG_STM32F_UART_TX_SEMID", 2, T, "unanswered" }, // no element USART3
    };
    ExpectAnswers(fixture, cases);
}

TEST(ParamProviders, Fsmc)
{
    RecordingDocument fixture;
    FsmcBank& last = fixture.document.Configs().fsmc.banks[3];
    last.use = true;
    std::int32_t FsmcBank::*const fields[] = { &FsmcBank::accmod, &FsmcBank::wait, &FsmcBank::mwid, &FsmcBank::mtyp,
        &FsmcBank::faccen, &FsmcBank::addset, &FsmcBank::datast, &FsmcBank::addhld, &FsmcBank::busturn,
        &FsmcBank::extaddset, &FsmcBank::extdatast, &FsmcBank::extaddhld, &FsmcBank::extbusturn };
    std::int32_t value = 100;
    for (auto field : fields)
        last.*field = value++;
    const Case cases[] = {
        { "CFG_STM32F_FSMC_EXIST", 0, I, "1" },
        { "CFG_STM32F_FSMC_EXIST", 3, I, "1" }, // the bank plays no part
        { "CFG_STM32F_FSMC_USE", 0, I, "0" },
        { "CFG_STM32F_FSMC_USE", 3, I, "1" },
        { "CFG_STM32F_FSMC_USE", 4, I, "unanswered" },
        { "CFG_STM32F_FSMC_ACCMOD", 3, I, "100" },
        { "CFG_STM32F_FSMC_WAIT", 3, I, "101" },
        { "CFG_STM32F_FSMC_MWID", 3, I, "102" },
        { "CFG_STM32F_FSMC_MTYP", 3, I, "103" },
        { "CFG_STM32F_FSMC_FACCEN", 3, I, "104" },
        { "CFG_STM32F_FSMC_ADDSET", 3, I, "105" },
        { "CFG_STM32F_FSMC_DATAST", 3, I, "106" },
        { "CFG_STM32F_FSMC_ADDHLD", 3, I, "107" },
        { "CFG_STM32F_FSMC_BUSTURN", 3, I, "108" },
        { "CFG_STM32F_FSMC_EXTADDSET", 3, I, "109" },
        { "CFG_STM32F_FSMC_EXTDATAST", 3, I, "110" },
        { "CFG_STM32F_FSMC_EXTADDHLD", 3, I, "111" },
        { "CFG_STM32F_FSMC_EXTBUSTURN", 3, I, "112" },
        { "CFG_STM32F_FSMC_EXTBUSTURN", -1, I, "unanswered" },
        { "CFG_STM32F_FSMC_ADDSET", 4, I, "unanswered" },
    };
    ExpectAnswers(fixture, cases);
}

TEST(ParamProviders, Ether)
{
    RecordingDocument fixture;
    CEthernet& second = fixture.document.Configs().ethernets.at(1);
    second.use = true;
    std::int32_t CEthernet::*const fields[] = { &CEthernet::intlvl, &CEthernet::phyid, &CEthernet::mii,
        &CEthernet::phymode, &CEthernet::filtermode, &CEthernet::checksum, &CEthernet::txbuffer, &CEthernet::clksrc,
        &CEthernet::mco1src, &CEthernet::mco1pre, &CEthernet::mco2src, &CEthernet::mco2pre, &CEthernet::rxbuffer };
    std::int32_t value = 200;
    for (auto field : fields)
        second.*field = value++;
    second.mco1Output = 0x200000030ull;
    second.mco2Output = 25000000;
    fixture.state.answers[{ 4, "CFG_ZORB4_SNMP_USE" }] = "1";
    const Case cases[] = {
        { "CFG_PERIPH_ETHER", 0, I, "2" },
        { "CFG_PERIPH_ETHER_USE", 0, I, "0" },
        { "CFG_PERIPH_ETHER_USE", 1, I, "1" },
        { "CFG_STM32F_ETHER_USE", 1, I, "1" },
        { "CFG_PERIPH_ETHER_NAME", 0, T, "Ethernet0" },
        { "CFG_PERIPH_ETHER_NAME", 2, T, "" }, // a reset record past the list
        { "CFG_PERIPH_ETHER_NAME", -1, T, "" },
        { "CFG_STM32F_ETHER_INTLVL", 2, I, "240" },
        { "CFG_STM32F_ETHER_RXBUFFER", 0, I, "6" },
        { "CFG_PERIPH_ETHER_OPS_COUNT", 0, I, "2" },
        { "CFG_PERIPH_ETHER_OPS_COUNT", 1, I, "3" },
        { "CFG_PERIPH_ETHER_OPS_COUNT", 2, I, "0" },
        { "CFG_PERIPH_ETHER_OPS_FUNC", 0x00000001, T, "_param_eth_close" },
        { "CFG_PERIPH_ETHER_OPS_FUNC", 0x00010002, T, "_param_eth1_send" },
        { "CFG_PERIPH_ETHER_OPS_FUNC", 0x00010003, T, "unanswered" },
        { "CFG_PERIPH_ETHER_OPS_FUNC", 0x00020000, T, "unanswered" },
        { "CFG_PERIPH_ETHER_VLAN", 0, I, "0" },
        { "CFG_PERIPH_ETHER_VLAN", 1, I, "0" }, // the channel plays no part
        { "CFG_STM32F_ETHER_INTLVL", 1, I, "200" },
        { "CFG_STM32F_ETHER_PHYID", 1, I, "201" },
        { "CFG_STM32F_ETHER_MII", 1, I, "202" },
        { "CFG_STM32F_ETHER_PHYMODE", 1, I, "203" },
        { "CFG_STM32F_ETHER_FILTERMODE", 1, I, "204" },
        { "CFG_STM32F_ETHER_CHECKSUM", 1, I, "205" },
        { "CFG_STM32F_ETHER_TXBUFFER", 1, I, "206" },
        { "CFG_STM32F_ETHER_CLKSRC", 1, I, "207" },
        { "CFG_STM32F_ETHER_MCO1SRC", 1, I, "208" },
        { "CFG_STM32F_ETHER_MCO1PRE", 1, I, "209" },
        { "CFG_STM32F_ETHER_MCO2SRC", 1, I, "210" },
        { "CFG_STM32F_ETHER_MCO2PRE", 1, I, "211" },
        { "CFG_STM32F_ETHER_RXBUFFER", 1, I, "212" },
        { "CFG_PERIPH_ETHER_RXBUFFER", 1, I, "212" },
        { "CFG_STM32F_ETHER_MCO1OUT", 1, I, "48" },
        { "CFG_STM32F_ETHER_MCO2OUT", 1, I, "25000000" },
        { "CFG_PERIPH_ETHER_SNMP_USE", 0, I, "1" },
    };
    ExpectAnswers(fixture, cases);
    fixture.state.answers.clear();
    EXPECT_EQ(fixture.Integer("CFG_PERIPH_ETHER_SNMP_USE"), "0");
}

TEST(ParamProviders, DspLog)
{
    RecordingDocument fixture;
    CDspLog& trace = fixture.document.Configs().dspLog;
    trace.use = true;
    trace.sta = false;
    trace.tmr = 3;
    trace.mode = 2;
    trace.cnt = 40;
    const Case cases[] = {
        { "CFG_STM32F_DSPLOG_USE", 0, I, "1" },
        { "CFG_STM32F_DSPLOG_STA", 0, I, "0" },
        { "CFG_STM32F_DSPLOG_TMR", 0, I, "3" },
        { "CFG_STM32F_DSPLOG_MODE", 0, I, "2" },
        { "CFG_STM32F_DSPLOG_CNT", 0, I, "40" },
        { "CFG_STM32F_DSPLOG_INIT", 0, T, "_param_dsplog_init" },
    };
    ExpectAnswers(fixture, cases);
}

TEST(ParamProviders, CrypOfEachDescription)
{
    struct Expected {
        const char* crypInit;
        const char* hashInit;
        const char* dtqId;
        const char* flgId;
        const char* mpfId;
    };
    const struct {
        const char* description;
        const char* chip;
        Expected expected;
    } descriptions[] = {
        { "PARAMCHIP.pavin", "PARAMCHIP",
            { "_param_cryp_init", "_param_hash_init", "ID_PARAM_CRYP_DTQ", "ID_PARAM_HASH_FLG", "ID_PARAM_HASH_MPF" } },
        { "hashonly/HASHCHIP.pavin", "HASHCHIP", { "", "", "ID_DTQ", "ID_HASHONLY_FLG", "ID_MPF" } },
    };
    for (const auto& description : descriptions) {
        SCOPED_TRACE(description.description);
        RecordingDocument fixture(DocumentData(description.description), description.chip);
        CCryp& units = fixture.document.Configs().cryp;
        units.hashUse = true;
        units.crypIntlvl = 48;
        units.hashIntlvl = 64;
        const Case cases[] = {
            { "CFG_STM32F_CRYP_USE", 0, I, "0" },
            { "CFG_STM32F_HASH_USE", 0, I, "1" },
            { "CFG_STM32F_CRYP_INTLVL", 0, I, "48" },
            { "CFG_STM32F_HASH_INTLVL", 0, I, "64" },
            { "CFG_STM32F_CRYP_INIT", 0, T, description.expected.crypInit },
            { "CFG_STM32F_HASH_INIT", 0, T, description.expected.hashInit },
            { "CFG_STM32F_CRYP_DTQID", 0, T, description.expected.dtqId },
            { "CFG_STM32F_HASH_FLGID", 0, T, description.expected.flgId },
            { "CFG_STM32F_HASH_MPFID", 0, T, description.expected.mpfId },
        };
        ExpectAnswers(fixture, cases);
    }
}

TEST(ParamProviders, CrypWithoutACryptoDescription)
{
    RecordingDocument fixture(BundledChip("STM32F746NG"), "STM32F746NG");
    const Case cases[] = {
        { "CFG_STM32F_CRYP_INIT", 0, T, "" },
        { "CFG_STM32F_HASH_INIT", 0, T, "" },
        { "CFG_STM32F_CRYP_DTQID", 0, T, "ID_DTQ" },
        { "CFG_STM32F_HASH_FLGID", 0, T, "ID_FLG" },
        { "CFG_STM32F_HASH_MPFID", 0, T, "ID_MPF" },
    };
    ExpectAnswers(fixture, cases);
}

TEST(ParamProviders, Version)
{
    RecordingDocument fixture;
    const Case cases[] = {
        { "CFG_KERNEL_CFG_VERSION", 0, I, "2" },
        { "CFG_TIRSO_USE", 0, I, "0" },
    };
    ExpectAnswers(fixture, cases);
    EXPECT_TRUE(fixture.state.lines.empty()) << "nothing was asked of the host";
}

TEST(ParamProviders, BundledChips)
{
    struct Expected {
        const char* chip;
        const char* ports;
        const char* ether;
        const char* flashSize;
        const char* sramSize;
        const char* intNoMax;
        const char* mpu;
        const char* fpu;
        const char* crypInit;
    };
    const Expected chips[] = {
        { "STM32F746NG", "11", "1", "1048576", "327680", "113", "8", "1", "" },
        { "STM32F756NG", "11", "1", "1048576", "327680", "113", "8", "1", "_ddr_stm32f7_cryp_init" },
        { "STM32F767ZI", "8", "1", "2097152", "524288", "125", "16", "2", "" },
        { "STM32F722ZE", "8", "0", "524288", "262144", "119", "8", "1", "" },
    };
    for (const Expected& chip : chips) {
        SCOPED_TRACE(chip.chip);
        RecordingDocument fixture(BundledChip(chip.chip), chip.chip);
        const Case cases[] = {
            { "CFG_STM32F_UART_COUNT", 0, I, "8" },
            { "CFG_PERIPH_UART", 0, I, "8" },
            { "CFG_STM32F_UART_TX_SEMID", 0, T, "ID_DDR_STM32F7_USART1_TXSEM" },
            { "CFG_STM32F_UART_RX_SEMID", 7, T, "ID_DDR_STM32F7_UART8_RXSEM" },
            { "CFG_STM32F_UART_INIT", 0, T, "_ddr_stm32f7_uart_init" },
            { "CFG_STM32F_GPIO_COUNT", 0, I, chip.ports },
            { "CFG_PERIPH_ETHER", 0, I, chip.ether },
            { "CFG_STM32F_FLASH_LOC", 0, I, "134217728" },
            { "CFG_FLASH_LOC", 0, I, "134217728" },
            { "CFG_STM32F_FLASH_SIZE", 0, I, chip.flashSize },
            { "CFG_SRAM_SIZE", 0, I, chip.sramSize },
            { "CFG_INTNOMAX", 0, I, chip.intNoMax },
            { "CFG_PERIPH_MPU", 0, I, chip.mpu },
            { "CFG_PERIPH_FPU", 0, I, chip.fpu },
            { "CFG_STM32F_CRYP_INIT", 0, T, chip.crypInit },
            { "CFG_STM32F_DSPLOG_INIT", 0, T, "_ddr_stm32f7_dsplog_init" },
            { "CFG_STM32F_FSMC_EXIST", 0, I, "1" },
        };
        ExpectAnswers(fixture, cases);
    }
}

// Every name that reads an index, asked with indexes outside what it addresses: -1, the first past its list,
// and the two ends of the 32-bit range. Nothing is read outside a list (the asan build stops on it); a list
// index answers nothing there, an Ethernet channel past the list answers as a reset record.
TEST(ParamProviders, EveryIndexedNameOutsideItsList)
{
    constexpr std::int32_t kExceptions = 6;
    constexpr std::int32_t kPastPortK = 0x0B00; // the port in bits 8 to 15
    constexpr std::int32_t kUarts = 2;
    constexpr std::int32_t kBanks = 4;
    constexpr std::int32_t kEthernets = 2;
    constexpr std::int32_t kPastEthernetDrivers = kEthernets << 16; // the channel in the upper half
    const char* const none = "unanswered";
    const struct {
        const char* name;
        Form form;
        std::int32_t count;
        const char* outside;
        const char* atMinimum; // INT32_MIN, when it addresses something; null when it is outside too
    } names[] = {
        { "CFG_EXCEPTION_INTNO", I, kExceptions, none, nullptr },
        { "CFG_EXCEPTION_DEFHDR", T, kExceptions, none, nullptr },
        { "CFG_EXCEPTION_HDR", T, kExceptions, none, nullptr },
        // Only the low 16 bits address a pin: INT32_MIN is pin 0 of port A.
        { "CFG_STM32F_GPIO_EXIST", I, kPastPortK, none, "1" },
        { "CFG_STM32F_GPIO_RESET_MODER", I, kPastPortK, none, "-1476395008" },
        { "CFG_STM32F_GPIO_RESET_OTYPER", I, kPastPortK, none, "1" },
        { "CFG_STM32F_GPIO_RESET_OSPEEDR", I, kPastPortK, none, "201326592" },
        { "CFG_STM32F_GPIO_RESET_PUPDR", I, kPastPortK, none, "1677721600" },
        { "CFG_STM32F_GPIO_MODER", I, kPastPortK, none, "33" },
        { "CFG_STM32F_GPIO_OTYPER", I, kPastPortK, none, "34" },
        { "CFG_STM32F_GPIO_OSPEEDR", I, kPastPortK, none, "35" },
        { "CFG_STM32F_GPIO_PUPDR", I, kPastPortK, none, "36" },
        { "CFG_STM32F_GPIO_ODR", I, kPastPortK, none, "37" },
        { "CFG_STM32F_GPIO_AFRL", I, kPastPortK, none, "38" },
        { "CFG_STM32F_GPIO_AFRH", I, kPastPortK, none, "39" },
        { "CFG_STM32F_UART_USE", I, kUarts, none, nullptr },
        { "CFG_PERIPH_UART_USE", I, kUarts, none, nullptr },
        { "CFG_STM32F_UARTID", T, kUarts, none, nullptr },
        { "CFG_PERIPH_UARTID", T, kUarts, none, nullptr },
        { "CFG_STM32F_UART_INTLVL", I, kUarts, none, nullptr },
        { "CFG_STM32F_UART_TXBUFSZ", I, kUarts, none, nullptr },
        { "CFG_STM32F_UART_RXBUFSZ", I, kUarts, none, nullptr },
        { "CFG_STM32F_UART_XOFF", I, kUarts, none, nullptr },
        { "CFG_STM32F_UART_XON", I, kUarts, none, nullptr },
        { "CFG_STM32F_UART_HARDFLOW", I, kUarts, none, nullptr },
        { "CFG_STM32F_UART_TX_SEMID", T, kUarts, none, nullptr },
        { "CFG_STM32F_UART_RX_SEMID", T, kUarts, none, nullptr },
        { "CFG_STM32F7_UART_USARTSEL", I, kUarts, none, nullptr },
        { "CFG_STM32F_FSMC_USE", I, kBanks, none, nullptr },
        { "CFG_STM32F_FSMC_ACCMOD", I, kBanks, none, nullptr },
        { "CFG_STM32F_FSMC_WAIT", I, kBanks, none, nullptr },
        { "CFG_STM32F_FSMC_MWID", I, kBanks, none, nullptr },
        { "CFG_STM32F_FSMC_MTYP", I, kBanks, none, nullptr },
        { "CFG_STM32F_FSMC_FACCEN", I, kBanks, none, nullptr },
        { "CFG_STM32F_FSMC_ADDSET", I, kBanks, none, nullptr },
        { "CFG_STM32F_FSMC_DATAST", I, kBanks, none, nullptr },
        { "CFG_STM32F_FSMC_ADDHLD", I, kBanks, none, nullptr },
        { "CFG_STM32F_FSMC_BUSTURN", I, kBanks, none, nullptr },
        { "CFG_STM32F_FSMC_EXTADDSET", I, kBanks, none, nullptr },
        { "CFG_STM32F_FSMC_EXTDATAST", I, kBanks, none, nullptr },
        { "CFG_STM32F_FSMC_EXTADDHLD", I, kBanks, none, nullptr },
        { "CFG_STM32F_FSMC_EXTBUSTURN", I, kBanks, none, nullptr },
        { "CFG_PERIPH_ETHER_USE", I, kEthernets, "0", nullptr },
        { "CFG_STM32F_ETHER_USE", I, kEthernets, "0", nullptr },
        { "CFG_PERIPH_ETHER_NAME", T, kEthernets, "", nullptr },
        { "CFG_PERIPH_ETHER_OPS_COUNT", I, kEthernets, "0", nullptr },
        { "CFG_PERIPH_ETHER_OPS_FUNC", T, kPastEthernetDrivers, none, nullptr },
        { "CFG_STM32F_ETHER_INTLVL", I, kEthernets, "240", nullptr },
        { "CFG_STM32F_ETHER_PHYID", I, kEthernets, "1", nullptr },
        { "CFG_STM32F_ETHER_MII", I, kEthernets, "1", nullptr },
        { "CFG_STM32F_ETHER_PHYMODE", I, kEthernets, "0", nullptr },
        { "CFG_STM32F_ETHER_FILTERMODE", I, kEthernets, "0", nullptr },
        { "CFG_STM32F_ETHER_CHECKSUM", I, kEthernets, "3", nullptr },
        { "CFG_STM32F_ETHER_TXBUFFER", I, kEthernets, "2", nullptr },
        { "CFG_STM32F_ETHER_CLKSRC", I, kEthernets, "1", nullptr },
        { "CFG_STM32F_ETHER_MCO1SRC", I, kEthernets, "0", nullptr },
        { "CFG_STM32F_ETHER_MCO1PRE", I, kEthernets, "1", nullptr },
        { "CFG_STM32F_ETHER_MCO2SRC", I, kEthernets, "0", nullptr },
        { "CFG_STM32F_ETHER_MCO2PRE", I, kEthernets, "1", nullptr },
        { "CFG_STM32F_ETHER_RXBUFFER", I, kEthernets, "4", nullptr },
        { "CFG_PERIPH_ETHER_RXBUFFER", I, kEthernets, "4", nullptr },
        { "CFG_STM32F_ETHER_MCO1OUT", I, kEthernets, "0", nullptr },
        { "CFG_STM32F_ETHER_MCO2OUT", I, kEthernets, "0", nullptr },
    };
    RecordingDocument fixture;
    CGpioCtrl& gpio = fixture.document.Configs().gpio;
    std::uint32_t word = 33;
    for (auto words : { &CGpioCtrl::moder, &CGpioCtrl::otyper, &CGpioCtrl::ospeedr, &CGpioCtrl::pupdr, &CGpioCtrl::odr,
             &CGpioCtrl::afrl, &CGpioCtrl::afrh })
        (gpio.*words)[0] = word++;
    for (const auto& name : names) {
        SCOPED_TRACE(name.name);
        const auto ask = [&](std::int32_t index) {
            return name.form == Form::Text ? fixture.Text(name.name, index) : fixture.Integer(name.name, index);
        };
        EXPECT_NE(ask(0), none) << "the name is answered inside its list";
        for (std::int32_t index : { -1, name.count, std::numeric_limits<std::int32_t>::max() }) {
            SCOPED_TRACE(index);
            EXPECT_EQ(ask(index), name.outside);
        }
        EXPECT_EQ(ask(std::numeric_limits<std::int32_t>::min()), name.atMinimum ? name.atMinimum : name.outside);
    }
}
