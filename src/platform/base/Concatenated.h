#pragma once

#include <QString>
#include <QStringView>

#include <initializer_list>

namespace kl {

// The parts one after the other, made in one allocation (a chain of
// QString additions makes one per addition).
QString concatenated(std::initializer_list<QStringView> parts);

}  // namespace kl
