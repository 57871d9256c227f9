#pragma once

// The program's hold of its folder, from the first step of its start to
// its end: a second start of the program in the same folder (a double
// click on the icon while it runs, or another workstation that starts it
// from the same shared folder) must not act on the files of the one that
// runs: put back the copies of a run it has under way, remove its working
// folders, open its databases.
//
// The hold is the layer's presence lock (kl::db::FileLock) of the name
// "KL5500-InEsecuzione" of the program folder, taken exclusively: its side
// file "KL5500-InEsecuzione.lock". The locks of one process never exclude
// each other, so that a start again in the same process (the tests') takes
// it again.

// The start's first step: the folder held for this process; when another
// process holds it, the user is told that the program already runs in that
// folder and the program ends (EndProgram), having changed nothing.
void TieniCartellaProgramma();

// The end of the program: the folder let go (nothing when it is not held).
void RilasciaCartellaProgramma();
