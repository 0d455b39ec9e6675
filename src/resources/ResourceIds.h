// The ids of the plug-in's resources: the controls, the dialog templates, the strings and the images.
// Every template, string table and page names an id from here; the numbers are what the host and the
// language resource libraries rely on. A control that a chip description describes has the name of its
// description key ("IDC_CHK_USE"). Where a page walks a run of controls by adding to its first id, the
// run's ids follow each other, as said at the run.
#pragma once

#include "platform/Types.h"

// Dialog templates.
constexpr UINT IDD_CORE = 138;
constexpr UINT IDD_CLOCK = 139;
constexpr UINT IDD_CLOCK_SYSTEM = 140;
constexpr UINT IDD_EXCEPTION_EDIT = 141;
constexpr UINT IDD_GPIO = 142;
constexpr UINT IDD_UART = 143;
constexpr UINT IDD_FSMC = 144;
constexpr UINT IDD_FSMC_BANK = 145;
constexpr UINT IDD_ETHER = 146;
constexpr UINT IDD_DSPLOG = 148;
constexpr UINT IDD_UART_F7 = 9001;

// Images.
constexpr UINT IDB_PAGE_IMAGES = 101; // the strip of page images
constexpr UINT IDI_PLUGIN = 102;

// Strings.
constexpr UINT IDS_PAGE_CORE = 104;
constexpr UINT IDS_PAGE_CLOCK = 105;
constexpr UINT IDS_PAGE_USART = 106;
constexpr UINT IDS_PAGE_FSMC = 107;
constexpr UINT IDS_PAGE_GPIO = 108;
constexpr UINT IDS_PAGE_ETHERNET = 109;
constexpr UINT IDS_PAGE_TRACE = 110;
constexpr UINT IDS_TRACE_BUFFER = 111; // the name of the dispatch-trace buffer in the memory-usage list
constexpr UINT IDS_DESCRIPTION_FILE_ERROR = 112; // the plug-in description file could not be read
constexpr UINT IDS_LEVEL_OUT_OF_RANGE = 114;
constexpr UINT IDS_EMPTY_DEVICE_ID = 115;
constexpr UINT IDS_FLOW_LEVELS_NOT_FALLING = 116;
constexpr UINT IDS_LEVEL_ABOVE_KERNEL = 117;
constexpr UINT IDS_COLUMN_EXCEPTION_NUMBER = 118;
constexpr UINT IDS_COLUMN_EXCEPTION_TYPE = 119;
constexpr UINT IDS_COLUMN_HANDLER_ADDRESS = 120;
constexpr UINT IDS_SUCCEEDED = 121;
constexpr UINT IDS_FAILED = 122;
constexpr UINT IDS_SYSCLK_TOO_HIGH = 123;
constexpr UINT IDS_HCLK_TOO_HIGH = 124;
constexpr UINT IDS_PCLK1_TOO_HIGH = 125;
constexpr UINT IDS_PCLK2_TOO_HIGH = 126;
constexpr UINT IDS_PLL_INPUT_OUT_OF_RANGE = 127;
constexpr UINT IDS_PLL_OUTPUT_OUT_OF_RANGE = 128;
constexpr UINT IDS_PLL48CK_TOO_HIGH = 129;
constexpr UINT IDS_PLL_NOT_ENABLED = 130;
constexpr UINT IDS_ETHERNET_HCLK_TOO_LOW = 131;
constexpr UINT IDS_MCO1_TOO_HIGH = 132;
constexpr UINT IDS_MCO2_TOO_HIGH = 135;
constexpr UINT IDS_LOSSY_SAVE = 138; // a save refused because it would drop sections of the opened project

// Controls of the core page and of the exception-handler dialog; several pages share the interrupt controls.
constexpr int IDC_ED_PREEMP_BIT = 1001; // preemption bits
constexpr int IDC_SPIN_PREEMP_BIT = 1002;
constexpr int IDC_LIST_EXCEPTION = 1003; // the system exceptions and their handlers
constexpr int IDC_CHK_SYSTICK = 1004;
constexpr int IDC_ED_INTNO = 1005; // an interrupt number, read-only (also the exception number of the handler dialog)
constexpr int IDC_ED_INTLVL = 1006; // an interrupt level
constexpr int IDC_SPIN_INTLVL = 1007;
constexpr int IDC_CHK_SLEEP = 1008;
constexpr int IDC_SHEET_FRAME = 1009; // the hidden frame that marks where a view places its property sheet

// Controls of the clock tree page: the PLL-source radios and the switch radios are a run each.
constexpr int IDC_ST_SYSCLK = 1011;
constexpr int IDC_ST_PLL48CK = 1012;
constexpr int IDC_CMB_PPRE2 = 1013;
constexpr int IDC_CMB_PLLQ = 1014;
constexpr int IDC_CMB_PPRE1 = 1015;
constexpr int IDC_CMB_HPRE = 1016;
constexpr int IDC_RD_SW_HSI = 1017;
constexpr int IDC_RD_SW_PLL = 1018;
constexpr int IDC_RD_SW_HSE = 1019;
constexpr int IDC_RD_PLLSRC_HSI = 1020;
constexpr int IDC_RD_PLLSRC_HSE = 1021;
constexpr int IDC_ST_HCLK = 1022;
constexpr int IDC_EDIT_PLLN = 1023;
constexpr int IDC_SPIN_PLLN = 1024;
constexpr int IDC_ST_PCLK2 = 1025;
constexpr int IDC_EDIT_PLLM = 1026;
constexpr int IDC_SPIN_PLLM = 1027;
constexpr int IDC_CMB_HSEBYP = 1028;
constexpr int IDC_CHK_PLLON = 1029;
constexpr int IDC_CMB_PLLP = 1030;
constexpr int IDC_CMB_VOLTAGE = 1031;
constexpr int IDC_EDIT_HSE = 1032;
constexpr int IDC_ST_HSI = 1033;
constexpr int IDC_SPIN_HSE = 1034;
constexpr int IDC_ST_PCLK1 = 1035;

constexpr int IDC_ED_EXC_TYPE = 1036;
constexpr int IDC_ED_EXC_HANDLER = 1037;

// Controls of the GPIO page, one row per pin: each column's ids run from pin 0 to pin 15, the value
// radios of a pin, low then high, after those of the pin before.
constexpr int IDC_CMB_MODER0 = 1038;
constexpr int IDC_CMB_MODER1 = 1039;
constexpr int IDC_CMB_MODER2 = 1040;
constexpr int IDC_CMB_MODER3 = 1041;
constexpr int IDC_CMB_MODER4 = 1042;
constexpr int IDC_CMB_MODER5 = 1043;
constexpr int IDC_CMB_MODER6 = 1044;
constexpr int IDC_CMB_MODER7 = 1045;
constexpr int IDC_CMB_MODER8 = 1046;
constexpr int IDC_CMB_MODER9 = 1047;
constexpr int IDC_CMB_MODER10 = 1048;
constexpr int IDC_CMB_MODER11 = 1049;
constexpr int IDC_CMB_MODER12 = 1050;
constexpr int IDC_CMB_MODER13 = 1051;
constexpr int IDC_CMB_MODER14 = 1052;
constexpr int IDC_CMB_MODER15 = 1053;
constexpr int IDC_CMB_AFR0 = 1054;
constexpr int IDC_CMB_AFR1 = 1055;
constexpr int IDC_CMB_AFR2 = 1056;
constexpr int IDC_CMB_AFR3 = 1057;
constexpr int IDC_CMB_AFR4 = 1058;
constexpr int IDC_CMB_AFR5 = 1059;
constexpr int IDC_CMB_AFR6 = 1060;
constexpr int IDC_CMB_AFR7 = 1061;
constexpr int IDC_CMB_AFR8 = 1062;
constexpr int IDC_CMB_AFR9 = 1063;
constexpr int IDC_CMB_AFR10 = 1064;
constexpr int IDC_CMB_AFR11 = 1065;
constexpr int IDC_CMB_AFR12 = 1066;
constexpr int IDC_CMB_AFR13 = 1067;
constexpr int IDC_CMB_AFR14 = 1068;
constexpr int IDC_CMB_AFR15 = 1069;
constexpr int IDC_CMB_OSPEEDR0 = 1070;
constexpr int IDC_CMB_OSPEEDR1 = 1071;
constexpr int IDC_CMB_OSPEEDR2 = 1072;
constexpr int IDC_CMB_OSPEEDR3 = 1073;
constexpr int IDC_CMB_OSPEEDR4 = 1074;
constexpr int IDC_CMB_OSPEEDR5 = 1075;
constexpr int IDC_CMB_OSPEEDR6 = 1076;
constexpr int IDC_CMB_OSPEEDR7 = 1077;
constexpr int IDC_CMB_OSPEEDR8 = 1078;
constexpr int IDC_CMB_OSPEEDR9 = 1079;
constexpr int IDC_CMB_OSPEEDR10 = 1080;
constexpr int IDC_CMB_OSPEEDR11 = 1081;
constexpr int IDC_CMB_OSPEEDR12 = 1082;
constexpr int IDC_CMB_OSPEEDR13 = 1083;
constexpr int IDC_CMB_OSPEEDR14 = 1084;
constexpr int IDC_CMB_OSPEEDR15 = 1085;
constexpr int IDC_ST_PIN0 = 1086;
constexpr int IDC_ST_PIN1 = 1087;
constexpr int IDC_ST_PIN2 = 1088;
constexpr int IDC_ST_PIN3 = 1089;
constexpr int IDC_ST_PIN4 = 1090;
constexpr int IDC_ST_PIN5 = 1091;
constexpr int IDC_ST_PIN6 = 1092;
constexpr int IDC_ST_PIN7 = 1093;
constexpr int IDC_ST_PIN8 = 1094;
constexpr int IDC_ST_PIN9 = 1095;
constexpr int IDC_ST_PIN10 = 1096;
constexpr int IDC_ST_PIN11 = 1097;
constexpr int IDC_ST_PIN12 = 1098;
constexpr int IDC_ST_PIN13 = 1099;
constexpr int IDC_ST_PIN14 = 1100;
constexpr int IDC_ST_PIN15 = 1101;
constexpr int IDC_RD_PIN0_LOW = 1102;
constexpr int IDC_RD_PIN0_HIGH = 1103;
constexpr int IDC_RD_PIN1_LOW = 1104;
constexpr int IDC_RD_PIN1_HIGH = 1105;
constexpr int IDC_RD_PIN2_LOW = 1106;
constexpr int IDC_RD_PIN2_HIGH = 1107;
constexpr int IDC_RD_PIN3_LOW = 1108;
constexpr int IDC_RD_PIN3_HIGH = 1109;
constexpr int IDC_RD_PIN4_LOW = 1110;
constexpr int IDC_RD_PIN4_HIGH = 1111;
constexpr int IDC_RD_PIN5_LOW = 1112;
constexpr int IDC_RD_PIN5_HIGH = 1113;
constexpr int IDC_RD_PIN6_LOW = 1114;
constexpr int IDC_RD_PIN6_HIGH = 1115;
constexpr int IDC_RD_PIN7_LOW = 1116;
constexpr int IDC_RD_PIN7_HIGH = 1117;
constexpr int IDC_RD_PIN8_LOW = 1118;
constexpr int IDC_RD_PIN8_HIGH = 1119;
constexpr int IDC_RD_PIN9_LOW = 1120;
constexpr int IDC_RD_PIN9_HIGH = 1121;
constexpr int IDC_RD_PIN10_LOW = 1122;
constexpr int IDC_RD_PIN10_HIGH = 1123;
constexpr int IDC_RD_PIN11_LOW = 1124;
constexpr int IDC_RD_PIN11_HIGH = 1125;
constexpr int IDC_RD_PIN12_LOW = 1126;
constexpr int IDC_RD_PIN12_HIGH = 1127;
constexpr int IDC_RD_PIN13_LOW = 1128;
constexpr int IDC_RD_PIN13_HIGH = 1129;
constexpr int IDC_RD_PIN14_LOW = 1130;
constexpr int IDC_RD_PIN14_HIGH = 1131;
constexpr int IDC_RD_PIN15_LOW = 1132;
constexpr int IDC_RD_PIN15_HIGH = 1133;

// Controls of the USART pages (IDC_GRP_PAGE also frames the dispatch-trace page, IDC_CHK_USE is the use
// check of the USART, FSMC bank and Ethernet pages).
constexpr int IDC_GRP_PAGE = 1134;
constexpr int IDC_CHK_USE = 1135;
constexpr int IDC_ED_TX_SEM = 1136; // the transmit-wait semaphore's ID
constexpr int IDC_ED_RX_SEM = 1137; // the receive-wait semaphore's ID
constexpr int IDC_ED_DEVID = 1138;
constexpr int IDC_ED_BUFSZ_TX = 1139;
constexpr int IDC_SPIN_BUFSZ_TX = 1140;
constexpr int IDC_ED_BUFSZ_RX = 1141;
constexpr int IDC_SPIN_BUFSZ_RX = 1142;
constexpr int IDC_ED_XOFF_LVL = 1143;
constexpr int IDC_SPIN_XOFF_LVL = 1144;
constexpr int IDC_ED_XON_LVL = 1145;
constexpr int IDC_SPIN_XON_LVL = 1146;
constexpr int IDC_CHK_HARDFLOW = 1147;
constexpr int IDC_CMB_USARTSEL = 9001; // the clock source, on the F7 USART page only

// Controls of the FSMC bank page: from IDC_ED_ADDSET, each timing edit is followed by its up-down control.
constexpr int IDC_CMB_ACCMOD = 1148;
constexpr int IDC_CMB_WAIT = 1149;
constexpr int IDC_CMB_MWID = 1150;
constexpr int IDC_CMB_MTYP = 1151;
constexpr int IDC_CHK_FACCEN = 1152;
constexpr int IDC_ED_ADDSET = 1153;
constexpr int IDC_SPIN_ADDSET = 1154;
constexpr int IDC_ED_DATAST = 1155;
constexpr int IDC_SPIN_DATAST = 1156;
constexpr int IDC_ED_ADDHLD = 1157;
constexpr int IDC_SPIN_ADDHLD = 1158;
constexpr int IDC_ED_BUSTURN = 1159;
constexpr int IDC_SPIN_BUSTURN = 1160;
constexpr int IDC_ED_EXTADDSET = 1161;
constexpr int IDC_SPIN_EXTADDSET = 1162;
constexpr int IDC_ED_EXTDATAST = 1163;
constexpr int IDC_SPIN_EXTDATAST = 1164;
constexpr int IDC_ED_EXTADDHLD = 1165;
constexpr int IDC_SPIN_EXTADDHLD = 1166;
constexpr int IDC_ED_EXTBUSTURN = 1167;
constexpr int IDC_SPIN_EXTBUSTURN = 1168;
constexpr int IDC_ST_EXTBUSTURN = 1169;

// Controls of the Ethernet page: the clock-source radios run from IDC_RD_CLKSRC_EXT.
constexpr int IDC_ED_PHYID = 1170;
constexpr int IDC_SPIN_PHYID = 1171;
constexpr int IDC_ED_TX_BUFFER = 1172;
constexpr int IDC_SPIN_TX_BUFFER = 1173;
constexpr int IDC_ED_RX_BUFFER = 1174;
constexpr int IDC_SPIN_RX_BUFFER = 1175;
constexpr int IDC_CB_MII = 1176;
constexpr int IDC_CB_PHY_MODE = 1177;
constexpr int IDC_CB_FILTER_MODE = 1178;
constexpr int IDC_CB_CHECKSUM = 1179;
constexpr int IDC_RD_CLKSRC_EXT = 1180;
constexpr int IDC_RD_CLKSRC_MCO1 = 1181;
constexpr int IDC_RD_CLKSRC_MCO2 = 1182;
constexpr int IDC_CMB_MCO1SRC = 1183;
constexpr int IDC_CMB_MCO2SRC = 1184;
constexpr int IDC_CMB_MCO1PRE = 1185;
constexpr int IDC_CMB_MCO2PRE = 1186;
constexpr int IDC_ST_MCO1_FREQ = 1187;
constexpr int IDC_ST_MCO2_FREQ = 1188;

// Controls of the dispatch-trace page.
constexpr int IDC_ED_LOG_INTNO = 1189;
constexpr int IDC_CHK_LOG = 1190;
constexpr int IDC_ED_LOG_CNT = 1191;
constexpr int IDC_CB_LOG_TMR = 1192;
constexpr int IDC_SPIN_LOG_CNT = 1193;
constexpr int IDC_CB_LOG_MODE = 1194;
constexpr int IDC_CHK_LOG_STA = 1195;
