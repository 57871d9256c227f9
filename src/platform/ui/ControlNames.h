#pragma once

#include <QString>

#include <optional>

namespace kl {

// Control arrays. The original addressed a group of controls of one name by
// index (txtImporto(3)); here each element is a control of its own whose
// objectName is the array's name, an underscore and the index in decimal
// digits, without leading zeros: txtImporto(3) is "txtImporto_3",
// Option1(0) is "Option1_0". This is the only naming rule for control
// arrays; a control that is not part of an array never ends in "_<digits>"
// when an array of the same base name exists in its window.

// "txtImporto", 3 -> "txtImporto_3". Indexes are 0 to 32767, as the
// original's.
QString controlArrayName(const QString& arrayName, int index);

// The index when `objectName` is an element of the array `arrayName`
// ("txtImporto_3" of "txtImporto" -> 3); nothing otherwise ("txtImporto_03",
// "txtImporto_", "txtImportoX_3").
std::optional<int> controlArrayIndex(const QString& objectName, const QString& arrayName);

}  // namespace kl
