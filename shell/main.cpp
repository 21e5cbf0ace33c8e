#include "shell/startup.h"

int main(int, char**) { return runGame(); }
