// A shared library that is no plug-in: it exports no factory.
