#pragma once

#include <QString>

namespace kl {

// The original dialogs' filter ("Desc|*.a;*.b|Desc2|*.c") as Qt writes it
// ("Desc (*.a *.b);;Desc2 (*.c)"). A description that already ends with its
// patterns in parentheses is not given them twice.
QString qtFileFilter(const QString& originalFilter);

}  // namespace kl
