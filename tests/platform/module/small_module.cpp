// Exports one function that returns a constant and calls nothing else.
extern "C" int smallAnswer() {
    return 42;
}
