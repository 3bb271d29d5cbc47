// The headless runner: runs the program from a script of commands.
int main() { return 0; }
