#pragma once
#include "common/flag.h"

// The two fields of the ДЗ-2 set through which the КРБ-126 set reports its relays K1 and K3.
// They belong to the ДЗ-2 set object; writing them runs no code and opens no window.
struct CrbReport {
    Flag bln1K;  // K1 operated, as the ДЗ-2 logic sees it
    Flag bln3K;  // K3 operated, as the ДЗ-2 logic sees it
};
