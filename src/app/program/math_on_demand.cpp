// The functions of the C math library that TIRK calls, for the program
// itself only (not the tests): each loads the library the first time it is
// called and hands on to the library's own function. The program on the
// terminal reaches its first screen without the math library loaded:
// loading it (mapping, relocating, one more library to search for every
// symbol) cost a third of a megabyte of resident memory at every start,
// while only saving a data set and the command-line forms need it. The
// results are the library's own, bit for bit.
//
// A function of the library that TIRK starts to call and that is not here
// is still found: the program then maps the library at start as before.
#include <dlfcn.h>

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* MATH_LIBRARY = "libm.so.6";

// The math library is part of the C library's own package and is always
// there; where it is not, nothing can be computed, and TIRK ends the way a
// crash ends it (the terminal restored).
[[noreturn]] void math_library_missing(const char* name) {
    std::fprintf(stderr, "TIRK: %s aus %s fehlt: %s\n", name, MATH_LIBRARY, dlerror());
    std::abort();
}

void* math_function(const char* name) {
    static void* const library = dlopen(MATH_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    void* function = library != nullptr ? dlsym(library, name) : nullptr;
    if (function == nullptr) math_library_missing(name);
    return function;
}

template <typename Function>
Function* library_function(const char* name) {
    return reinterpret_cast<Function*>(math_function(name));
}

using Unary = double(double);
using Binary = double(double, double);
using ToLong = long(double);
using GetMode = int();
using SetMode = int(int);
using SineCosine = void(double, double*, double*);

}  // namespace

extern "C" {

double atan2(double y, double x) {
    static Binary* const function = library_function<Binary>("atan2");
    return function(y, x);
}

double hypot(double x, double y) {
    static Binary* const function = library_function<Binary>("hypot");
    return function(x, y);
}

double pow(double base, double exponent) {
    static Binary* const function = library_function<Binary>("pow");
    return function(base, exponent);
}

// The pitch of a side of an outline as the run of its face.
double tan(double x) {
    static Unary* const function = library_function<Unary>("tan");
    return function(x);
}

double round(double x) {
    static Unary* const function = library_function<Unary>("round");
    return function(x);
}

long lround(double x) {
    static ToLong* const function = library_function<ToLong>("lround");
    return function(x);
}

// The compiler turns a sine and a cosine of one angle (the plan's arrows
// of fall) into one call of this.
void sincos(double x, double* sine, double* cosine) {
    static SineCosine* const function = library_function<SineCosine>("sincos");
    function(x, sine, cosine);
}

// The compiler takes the square root itself and calls this only for a
// negative number, to set errno.
double sqrt(double x) {
    static Unary* const function = library_function<Unary>("sqrt");
    return function(x);
}

// The C++ runtime's conversion of numbers to text calls these two for long
// double, which TIRK does not use; the linker counts the names all the same.
int fegetround() {
    static GetMode* const function = library_function<GetMode>("fegetround");
    return function();
}

int fesetround(int mode) {
    static SetMode* const function = library_function<SetMode>("fesetround");
    return function(mode);
}

}  // extern "C"
