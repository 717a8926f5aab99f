// Small helpers for the zero-terminated texts of fixed-size fields.
#pragma once

// Copies a zero-terminated text into a fixed-size field, cutting it to fit.
void copy_text(char* field, int field_size, const char* text);
template <int N>
void copy_text(char (&field)[N], const char* text) { copy_text(field, N, text); }
