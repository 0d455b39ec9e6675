/*
 * Linker script of the STM32F746NG running from flash: 1 MB of flash and 320 KB of SRAM, which is
 * DTCM 64 KB, SRAM1 240 KB and SRAM2 16 KB in one contiguous range.
 *
 * Flash: the vector table (section .tq6_vectors) first, where the chip boots from, then code,
 * read-only data, the unwind tables, the C library's init and fini arrays, and the initial values of
 * .data. SRAM: .data, .bss, the heap from `end` up to the stack, and the stack of _stack_size bytes
 * at the top, where _estack, the initial stack pointer, points. The link fails when they do not fit.
 * The reset handler copies .data, clears .bss and runs the init arrays.
 */
ENTRY(tq6_int_Reset)

MEMORY
{
    FLASH (rx) : ORIGIN = 0x08000000, LENGTH = 0x00100000
    SRAM (rwx) : ORIGIN = 0x20000000, LENGTH = 0x00050000
}

/* The stack kept free at the top of the SRAM; a program chooses another with
   -Wl,--defsym=_stack_size=BYTES. */
PROVIDE(_stack_size = 0x2000);

_estack = ORIGIN(SRAM) + LENGTH(SRAM);
_sstack = _estack - ALIGN(_stack_size, 8);

SECTIONS
{
    .tq6_vectors ORIGIN(FLASH) :
    {
        KEEP(*(.tq6_vectors))
    } > FLASH

    .text :
    {
        . = ALIGN(4);
        *(.text .text.* .gnu.linkonce.t.*)
        *(.glue_7 .glue_7t .vfp11_veneer .v4_bx)
        KEEP(*(.init))
        KEEP(*(.fini))
        *(.rodata .rodata.* .gnu.linkonce.r.*)
        KEEP(*(.eh_frame*))
        . = ALIGN(4);
    } > FLASH

    .ARM.extab :
    {
        *(.ARM.extab* .gnu.linkonce.armextab.*)
    } > FLASH

    .ARM.exidx :
    {
        __exidx_start = .;
        *(.ARM.exidx* .gnu.linkonce.armexidx.*)
        __exidx_end = .;
    } > FLASH

    .preinit_array :
    {
        . = ALIGN(4);
        PROVIDE_HIDDEN(__preinit_array_start = .);
        KEEP(*(.preinit_array*))
        PROVIDE_HIDDEN(__preinit_array_end = .);
    } > FLASH

    .init_array :
    {
        . = ALIGN(4);
        PROVIDE_HIDDEN(__init_array_start = .);
        KEEP(*(SORT(.init_array.*)))
        KEEP(*(.init_array))
        PROVIDE_HIDDEN(__init_array_end = .);
    } > FLASH

    .fini_array :
    {
        . = ALIGN(4);
        PROVIDE_HIDDEN(__fini_array_start = .);
        KEEP(*(SORT(.fini_array.*)))
        KEEP(*(.fini_array))
        PROVIDE_HIDDEN(__fini_array_end = .);
    } > FLASH

    _sidata = LOADADDR(.data);

    .data :
    {
        . = ALIGN(4);
        _sdata = .;
        *(.data .data.* .gnu.linkonce.d.*)
        . = ALIGN(4);
        _edata = .;
    } > SRAM AT > FLASH

    .bss (NOLOAD) :
    {
        . = ALIGN(4);
        _sbss = .;
        __bss_start__ = _sbss;
        *(.bss .bss.* .gnu.linkonce.b.*)
        *(COMMON)
        . = ALIGN(4);
        _ebss = .;
        __bss_end__ = _ebss;
    } > SRAM

    /* The heap: newlib's sbrk grows it from end; _eheap is where the stack begins. */
    . = ALIGN(8);
    end = .;
    _end = .;
    _sheap = .;
    _eheap = _sstack;

}

ASSERT(ADDR(.tq6_vectors) == ORIGIN(FLASH) && SIZEOF(.tq6_vectors) > 0,
    "STM32F746NG: the vector table (section .tq6_vectors of tq6_vector.c) must open the flash")
ASSERT(end <= _sstack, "STM32F746NG: .data, .bss and a stack of _stack_size bytes do not fit the SRAM")
