/*
 * Runs the shell; the process exits with 0 when run returns.
 */
#include "shell/Run.h"

int main() {
    qor::shell::run();
}
