// The acceptance tests' way of running the built game and reading its trace, compiled into this binary too.
#include "../acceptance/GameRun.cpp"
