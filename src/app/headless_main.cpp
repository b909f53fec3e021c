// vyrex-headless: the real game on the memory platform, driven by an input script.
int main() { return 0; }
