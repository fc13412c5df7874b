import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';

// The facade knows the engine only: the application's folders build on it, never the other way.
const FACADE = `${process.cwd()}/src/engine`;

function importsLeavingTheFacade(): string[] {
    const files = readdirSync(FACADE, { recursive: true, encoding: 'utf8' }).filter((file) => file.endsWith('.ts'));
    return files.flatMap((file) => {
        const text = readFileSync(join(FACADE, file), 'utf8');
        const paths = [...text.matchAll(/(?:from|import\()\s*'(\.[^']*)'/g)].map((match) => match[1]);
        return paths
            .filter((path) => relative(FACADE, resolve(dirname(join(FACADE, file)), path)).startsWith('..'))
            .map((path) => `${file}: ${path}`);
    });
}

describe('the engine facade', () => {
    it('imports from no other folder of the web application', () => {
        expect(importsLeavingTheFacade()).toEqual([]);
    });
});
