// The game: starts the program in an SDL window.
int main() { return 0; }
