/*
 * The main with which scripts/check-generated builds whole images from generated code, as a user's
 * program would be: it uses the FPU, malloc and snprintf of newlib-nano. Built with
 * TQ6_CHECK_EMULATED for the emulated Cortex-M7, it also stands in for the CPU set-up, whose clock and
 * port set-up need the chip's RCC and GPIO, checks what the start-up did before main, and reports
 * through semihosting: the emulator exits with status 0 when every check held.
 */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "tq6_cpu_cfg.h"
#include "tq6_stm32f7.h"

#define SEMIHOSTING_SYS_WRITE0 0x04u
#define SEMIHOSTING_SYS_EXIT 0x18u
#define SEMIHOSTING_APPLICATION_EXIT 0x20026u /* exit status 0 */
#define SEMIHOSTING_RUN_TIME_ERROR 0x20023u /* exit status 1 */

/* Laid down by the linker script: the heap runs from end to _eheap. */
extern char end[];
extern char _eheap[];

/* What the start-up sets: .data from its initial values in flash, .bss cleared over the garbage that
   the emulator leaves in SRAM, as a chip does after power-up. */
static volatile uint32_t initialised[4] = { 0x600DC0DEu, 1u, 2u, 3u };
static volatile uint32_t cleared[4];
static volatile float factor = 1.5f;
static volatile int constructed; /* 1: the constructor ran after the CPU set-up, -1: before it */

#ifdef TQ6_CHECK_EMULATED
static volatile int cpu_init_ran; /* 1: after .data and .bss were set and before any constructor */

/* Stands in for the generated tq6_cpu_init: the core set-up runs as generated; the clock and ports
   stay as they left reset. */
void tq6_cpu_init(void)
{
    int data_set = initialised[0] == 0x600DC0DEu && initialised[3] == 3u;
    int bss_set = cleared[0] == 0u && cleared[3] == 0u;

    cpu_init_ran = (data_set && bss_set && constructed == 0) ? 1 : -1;
    tq6_core_init();
}
#define CPU_INIT_RAN (cpu_init_ran == 1)
#else
#define CPU_INIT_RAN 1 /* the generated set-up, which only the chip runs */
#endif

__attribute__((constructor)) static void construct(void) { constructed = CPU_INIT_RAN ? 1 : -1; }

static void semihost(uint32_t operation, uint32_t argument)
{
    register uint32_t r0 __asm__("r0") = operation;
    register uint32_t r1 __asm__("r1") = argument;

    __asm__ volatile("bkpt 0xAB" : "+r"(r0) : "r"(r1) : "memory");
}

static void say(const char* text) { semihost(SEMIHOSTING_SYS_WRITE0, (uint32_t)(uintptr_t)text); }

/* Reports a check that failed; returns whether it held. */
static int check(int held, const char* what)
{
    if (!held) {
        say("check-generated: on the emulated Cortex-M7, not so: ");
        say(what);
        say("\n");
    }
    return held;
}

int main(void)
{
    int ok = 1;
    char text[32];
    char* block = malloc(256);
    float product = factor * 2.25f;
    double wide = (double)factor * 2.25; /* the FPU's own on the F76x and F77x */

    ok &= check(initialised[0] == 0x600DC0DEu && initialised[1] == 1u && initialised[3] == 3u,
        ".data holds its initial values");
    ok &= check(cleared[0] == 0u && cleared[1] == 0u && cleared[2] == 0u && cleared[3] == 0u, ".bss is cleared");
    ok &= check(CPU_INIT_RAN, "tq6_cpu_init ran after .data and .bss were set and before the constructors");
    ok &= check(constructed == 1, "the constructor ran, after tq6_cpu_init");
    ok &= check(
        ((TQ6_REG32(TQ6_SCB_AIRCR) & TQ6_SCB_AIRCR_PRIGROUP_MASK) >> TQ6_SCB_AIRCR_PRIGROUP_SHIFT) == TQ6_PRIGROUP,
        "tq6_core_init set the priority grouping");
#if TQ6_FPU_PRESENT
    ok &= check((TQ6_REG32(TQ6_SCB_CPACR) & TQ6_SCB_CPACR_CP10_CP11_FULL) == TQ6_SCB_CPACR_CP10_CP11_FULL,
        "the FPU is open (CPACR CP10 and CP11)");
#endif
    ok &= check(product == 3.375f && wide == 3.375, "1.5 * 2.25 is 3.375, in single and double precision");
    ok &= check(block != NULL && block >= end && block + 256 <= _eheap, "malloc takes its block from the heap");
    ok &= check(snprintf(text, sizeof text, "%s %d %x", "main", 42, 0xC0DEu) == 12 && strcmp(text, "main 42 c0de") == 0,
        "snprintf formats");
    free(block);

    say(ok ? "check-generated: main ran on the emulated Cortex-M7 and every check held\n"
           : "check-generated: main ran on the emulated Cortex-M7; checks failed\n");
    semihost(SEMIHOSTING_SYS_EXIT, ok ? SEMIHOSTING_APPLICATION_EXIT : SEMIHOSTING_RUN_TIME_ERROR);
    return ok ? 0 : 1;
}
