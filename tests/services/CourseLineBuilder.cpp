#include "CourseLineBuilder.h"

RigaCorso::RigaCorso(int idAttivita, const QString& tipo) {
    const QString id = QString::number(idAttivita);
    fields_ = QStringList{
        id,  tipo,         "",           id,  "A",  "417",       "1",         "2009",       "0",  "60",  "2009",
        "1", "Corso",      "",           "",  "",   "2009/1234", "1234/2009", "15/01/2009", "1",  "123", "18",
        "",  "01/02/2009", "30/06/2009", "S", "40", "600",       "100",       "3",          "1",  "15",  "20/01/2009",
        "0", "12",         "TO",         "",  "",   "99",        "",          "",           "AP", "",
    };
}

RigaCorso& RigaCorso::set(int field, const QString& value) {
    fields_[field - 1] = value;
    return *this;
}
