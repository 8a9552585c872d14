// The shared library is put together from the libraries' units; this one only gives it a source of its own.
