// The handheld's files are in the working directory the launcher starts the
// game in.
#include "platform/files.h"

std::string findDataFile(const char* name) { return name; }

std::string bestScorePath() { return "partida"; }

std::string oldBestScorePath() { return ""; }
