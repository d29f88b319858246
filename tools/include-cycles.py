#!/usr/bin/env python3
"""Include cycles between the program's modules, and includes against the
layers (app -> views -> transit -> astro -> vecmath); exits 1 and names them
when there are any.

A module is a header Folder/Name.h with the sources that implement it: Name.cpp
and any other .cpp of the folder that has no header of its own and includes
Name.h first among its folder's headers. Module A depends on module B when a
file of A includes B's header."""
import os
import re
import sys

FOLDERS = ('base', 'files', 'language', 'vecmath', 'astro', 'transit', 'observer', 'texts', 'places', 'expeditions', 'exports', 'gif', 'graphics', 'earthmap',
           'views', 'simulation', 'app')
# What each layer below the drawing may include besides itself. The model
# (transit/) is plain C++: no Qt, no drawing, no run state.
LOWER = {
    'base': (),
    'vecmath': ('base',),
    'files': ('base',),
    'language': ('files', 'base'),
    'astro': ('vecmath', 'base'),
    'transit': ('astro', 'vecmath', 'base'),
    'observer': ('transit', 'astro', 'vecmath', 'base'),
    'texts': ('observer', 'transit', 'astro', 'vecmath', 'base'),
    'places': ('texts', 'observer', 'transit', 'earthmap', 'files', 'astro', 'vecmath', 'base'),
    'expeditions': ('transit', 'astro', 'vecmath', 'base', 'files'),
    'exports': ('places', 'texts', 'observer', 'transit', 'astro', 'vecmath', 'base', 'files'),
}
QT_INCLUDE = re.compile(r'\s*#\s*include\s+<Q')
INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)\.h"')


def included(path):
    with open(path, encoding='latin-1') as f:
        return [m.group(1) for m in map(INCLUDE.match, f) if m]


def modules(root):
    files = []
    for folder in FOLDERS:
        for name in sorted(os.listdir(os.path.join(root, folder))):
            if name.endswith(('.h', '.cpp')):
                files.append(folder + '/' + name)
    headers = {f[:-2] for f in files if f.endswith('.h')}
    owner = {}
    for f in files:
        base = f.rsplit('.', 1)[0]
        if base in headers:
            owner[f] = base
            continue
        folder = f.split('/')[0]
        same_folder = [h for h in included(os.path.join(root, f)) if h in headers and h.startswith(folder + '/')]
        owner[f] = same_folder[0] if same_folder else base
    edges = {}
    for f, module in owner.items():
        for h in included(os.path.join(root, f)):
            if h in headers and h != module:
                edges.setdefault(module, set()).add(h)
    return edges


def cycles(edges):
    """Strongly connected components of more than one module (Tarjan)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in sorted(edges.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            component = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                component.append(w)
                if w == v:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    for v in sorted(edges):
        if v not in index:
            visit(v)
    return found


def layer_violations(root):
    found = []
    for folder, allowed in LOWER.items():
        for name in sorted(os.listdir(os.path.join(root, folder))):
            if not name.endswith(('.h', '.cpp')):
                continue
            path = folder + '/' + name
            for h in included(os.path.join(root, path)):
                other = h.split('/')[0]
                if other in FOLDERS and other != folder and other not in allowed:
                    found.append('%s includes %s.h' % (path, h))
            if folder in ('transit', 'observer'):
                with open(os.path.join(root, path), encoding='latin-1') as f:
                    if any(QT_INCLUDE.match(line) for line in f):
                        found.append('%s includes a Qt header' % path)
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..')
    edges = modules(root)
    found = cycles(edges)
    layers = layer_violations(root)
    for line in layers:
        print('against the layers: ' + line)
    for component in found:
        print('include cycle: ' + ' <-> '.join(component))
        for module in component:
            print('    %s includes %s' % (module, ', '.join(sorted(edges[module] & set(component)))))
    return 1 if found or layers else 0


if __name__ == '__main__':
    sys.exit(main())
