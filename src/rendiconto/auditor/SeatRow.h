#pragma once

#include <QString>

#include <memory>

namespace kl {
class Recordset;
}

// The working-context dossier's row of Rendiconti (a snapshot). A dossier
// without one is AppError 3021 with the text "Per la pratica <n> non sono
// presenti i dati del rendiconto.", which the caller can show as it is.
std::unique_ptr<kl::Recordset> RigaRendicontiPratica();

// Reads the columns of the administrative seat: the seat's own when
// AmmCoincide is true, the administrative office's when it is false or Null.
class ColonneSede {
public:
    explicit ColonneSede(const kl::Recordset& riga);
    // The value of the seat's column or of the office's, Null as "".
    QString testo(const char* seSede, const char* altrimenti) const;
    const char* nome(const char* seSede, const char* altrimenti) const { return sede_ ? seSede : altrimenti; }

private:
    const kl::Recordset& riga_;
    bool sede_;
};
