#pragma once

#include <QString>
#include <QStringList>

// A line of kl_corsi.txt as fields: the 43 fields of an activity of the
// fixture dossier (directive 60-2009, dossier 2009/1234), which a test
// changes by field number.
class RigaCorso {
public:
    RigaCorso(int idAttivita, const QString& tipo = QStringLiteral("C"));
    RigaCorso& set(int field, const QString& value);  // field 1 to 43
    const QString& at(int field) const { return fields_.at(field - 1); }
    QStringList fields() const { return fields_; }

private:
    QStringList fields_;
};
