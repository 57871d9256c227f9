#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

// The layout of a record file whose fields carry one table's columns: field
// k of a line is the column at entry k - 1 (none: the field is not read).
// A loader reads its file by such a layout, and whatever writes the file
// for it writes it by the same.
namespace kl::layout {

// The field (from 1) of a column in a layout; 0 when it holds none.
constexpr int campoIn(std::span<const char16_t* const> tracciato, std::u16string_view colonna) {
    for (std::size_t i = 0; i < tracciato.size(); ++i)
        if (tracciato[i] && std::u16string_view(tracciato[i]) == colonna) return static_cast<int>(i + 1);
    return 0;
}

// The same where the layout and the column are known when compiling: a
// column the layout does not hold does not compile.
template <std::size_t N>
consteval int campoDi(const std::array<const char16_t*, N>& tracciato, std::u16string_view colonna) {
    const int campo = campoIn(tracciato, colonna);
    if (campo == 0) throw "the column is not in the layout";
    return campo;
}

// One column of a layout and its field (from 1).
struct Colonna {
    int campo;
    const char16_t* nome;
};

// A layout of N fields with its columns given by field.
template <std::size_t N>
consteval std::array<const char16_t*, N> tracciato(std::initializer_list<Colonna> colonne) {
    std::array<const char16_t*, N> t{};
    for (const Colonna& c : colonne) t[static_cast<std::size_t>(c.campo - 1)] = c.nome;
    return t;
}

// A layout of N fields laid out as `tracciato` but for one column, which
// stands at field `campo`.
template <std::size_t N, std::size_t M>
consteval std::array<const char16_t*, N> conColonnaIn(const std::array<const char16_t*, M>& tracciato,
                                                      std::u16string_view colonna, int campo) {
    // campoIn and a throw of its own rather than campoDi: clang 14 does not
    // take a parameter of this function as a constant in a consteval call.
    const int da = campoIn(tracciato, colonna);
    if (da == 0) throw "the column is not in the layout";
    std::array<const char16_t*, N> t{};
    for (std::size_t i = 0; i < M; ++i) {
        if (static_cast<int>(i + 1) == da || !tracciato[i]) continue;
        if (i >= N) throw "a column lies past the layout's fields";
        t[i] = tracciato[i];
    }
    if (t[static_cast<std::size_t>(campo - 1)]) throw "the field holds another column";
    t[static_cast<std::size_t>(campo - 1)] = tracciato[static_cast<std::size_t>(da - 1)];
    return t;
}

}  // namespace kl::layout
