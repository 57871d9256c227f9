#pragma once

#include "consuntivo/Sez1PActivity.h"
#include "platform/base/Variant.h"
#include "platform/base/VbConvert.h"

#include <QString>

// How the P-layout section-1 window reads its course row into its boxes.
namespace sez1_p {

// A field of the course row as the boxes show it; Null gives "".
inline QString testoCampo(const kl::Variant& valore) { return valore.isNull() ? QString() : kl::CStr(valore); }

// The field holds exactly this text (Null holds none).
inline bool testoUguale(const kl::Variant& valore, const QString& testo) {
    return valore.isString() && valore.stringValue() == testo;
}

// The kind group passed through the window's private members as a number.
inline GruppoSez1P gruppoDi(int gruppo) { return static_cast<GruppoSez1P>(gruppo); }

}  // namespace sez1_p
