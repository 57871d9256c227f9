#pragma once

#include <QString>

// The version of the running program: major, minor and revision, as the
// project is numbered. Tests may set another one.
struct VersioneProgramma {
    int major = 0;
    int minor = 0;
    int revision = 0;
};

VersioneProgramma versioneProgramma();
// Replaces the version reported (tests); resetVersioneProgramma restores
// the program's own.
void impostaVersioneProgramma(const VersioneProgramma& versione);
void resetVersioneProgramma();

// major * 100 + minor * 10 + revision (642 for 6.4.2).
int numeroVersione(const VersioneProgramma& versione);
// The three numbers one after the other ("587" for 5.8.7).
QString testoVersione(const VersioneProgramma& versione);
// The three numbers with the separator between them ("3.2.15", "3-2-15").
QString testoVersione(const VersioneProgramma& versione, QChar separatore);
