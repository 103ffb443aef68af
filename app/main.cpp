// Lettrova: starts the game in a window, or headless for the driver and autoplay.
int main(int argc, char** argv) { return 0; }
