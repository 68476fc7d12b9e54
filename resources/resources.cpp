// Resources are compiled in through Qt resource files.
