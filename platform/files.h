// The places of the game's files: the data it reads and the best score it
// keeps.
#pragma once

#include <string>

// The full path of the game's data file `name` ("comic.ttf",
// "music/pista2.ogg"). The handheld reads it from the working directory; a
// desktop also looks beside the installed or built program. When the file is
// found nowhere, the places looked in are reported and `name` comes back as
// it is, so the game goes on as for any missing file.
std::string findDataFile(const char* name);

// Where the best score is kept, and where an older version of the game kept
// it (empty when there is no such place): its value is taken over once, while
// the file at bestScorePath() does not exist yet.
std::string bestScorePath();
std::string oldBestScorePath();
