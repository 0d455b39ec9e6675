/*
 * Linker script of the STM32F746NG running from flash: 1 MB of flash, 320 KB of SRAM.
 * The vector table (section .tq6_vectors) opens the flash; _estack, the initial stack pointer, is the
 * top of the SRAM. Initialised data is loaded from flash and copied by the reset handler.
 */
ENTRY(tq6_int_Reset)

MEMORY
{
    FLASH (rx) : ORIGIN = 0x08000000, LENGTH = 0x00100000
    SRAM (rwx) : ORIGIN = 0x20000000, LENGTH = 0x00050000
}

_estack = ORIGIN(SRAM) + LENGTH(SRAM);

SECTIONS
{
    .tq6_vectors ORIGIN(FLASH) :
    {
        KEEP(*(.tq6_vectors))
    } > FLASH

    .text :
    {
        . = ALIGN(4);
        *(.text .text.*)
        *(.rodata .rodata.*)
        . = ALIGN(4);
    } > FLASH

    .ARM.exidx :
    {
        *(.ARM.exidx .ARM.exidx.* .gnu.linkonce.armexidx.*)
    } > FLASH

    _sidata = LOADADDR(.data);

    .data :
    {
        . = ALIGN(4);
        _sdata = .;
        *(.data .data.*)
        . = ALIGN(4);
        _edata = .;
    } > SRAM AT > FLASH

    .bss (NOLOAD) :
    {
        . = ALIGN(4);
        _sbss = .;
        *(.bss .bss.*)
        *(COMMON)
        . = ALIGN(4);
        _ebss = .;
    } > SRAM
}
