// Preprocessor iteration for the JSON declaration macros: KV_DETAIL_FOR_EACH(macro, context, a, b, c)
// expands to macro(context, a) macro(context, b) macro(context, c). Up to 342 items; used only by
// JsonEnum.h and JsonRecord.h.
#pragma once

#define KV_DETAIL_PARENS ()

// Each level rescans its argument four times more than the one below it, which is what lets the
// deferred KV_DETAIL_FOR_EACH_AGAIN below expand once per item.
#define KV_DETAIL_EXPAND(...) KV_DETAIL_EXPAND4(KV_DETAIL_EXPAND4(KV_DETAIL_EXPAND4(KV_DETAIL_EXPAND4(__VA_ARGS__))))
#define KV_DETAIL_EXPAND4(...) KV_DETAIL_EXPAND3(KV_DETAIL_EXPAND3(KV_DETAIL_EXPAND3(KV_DETAIL_EXPAND3(__VA_ARGS__))))
#define KV_DETAIL_EXPAND3(...) KV_DETAIL_EXPAND2(KV_DETAIL_EXPAND2(KV_DETAIL_EXPAND2(KV_DETAIL_EXPAND2(__VA_ARGS__))))
#define KV_DETAIL_EXPAND2(...) KV_DETAIL_EXPAND1(KV_DETAIL_EXPAND1(KV_DETAIL_EXPAND1(KV_DETAIL_EXPAND1(__VA_ARGS__))))
#define KV_DETAIL_EXPAND1(...) __VA_ARGS__

#define KV_DETAIL_FOR_EACH(macro, context, ...) \
    __VA_OPT__(KV_DETAIL_EXPAND(KV_DETAIL_FOR_EACH_STEP(macro, context, __VA_ARGS__)))
#define KV_DETAIL_FOR_EACH_STEP(macro, context, first, ...) \
    macro(context, first) __VA_OPT__(KV_DETAIL_FOR_EACH_AGAIN KV_DETAIL_PARENS(macro, context, __VA_ARGS__))
#define KV_DETAIL_FOR_EACH_AGAIN() KV_DETAIL_FOR_EACH_STEP
