// Compiler warnings silenced around one statement, where a compiler is known to be wrong.
//
// GCC 12 at -O3 (Release) reports -Wrestrict inside std::string when a text is prepended to a
// temporary string ("[" + Escaped(label)): the inlined insert copies within one buffer, which GCC
// wrongly reads as overlapping arguments (GCC bug 105329). The code is correct; the warning is
// silenced for that statement only, with KV_GCC12_RESTRICT_BEGIN / KV_GCC12_RESTRICT_END around it.
#pragma once

#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#define KV_GCC12_RESTRICT_BEGIN _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wrestrict\"")
#define KV_GCC12_RESTRICT_END _Pragma("GCC diagnostic pop")
#else
#define KV_GCC12_RESTRICT_BEGIN
#define KV_GCC12_RESTRICT_END
#endif
