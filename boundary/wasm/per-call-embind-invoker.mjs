// Embind's invoker for a module built without dynamic execution keeps the wired arguments and their destructors
// in variables shared by every call of one bound function. A call that re-enters the same function (a stream
// listener subscribing again, a transaction listener asking for the new transactions) then frees the outer
// call's arguments twice and corrupts the heap. This moves them into each call (a file already changed is left
// as it is); the build fails when the emitted code no longer has the shape this expects.
import { readFileSync, writeFileSync } from 'node:fs';

const file = process.argv[2];
if (!file) throw new Error('usage: per-call-embind-invoker.mjs <engine-module.mjs>');
const shared =
  /var argsWired\s*=\s*new Array\(expectedArgCount\);\s*var invokerFuncArgs\s*=\s*\[\];\s*var destructors\s*=\s*\[\];\s*return function\s*\(\)\s*\{/g;
const perCall = 'return function(){var argsWired=new Array(expectedArgCount);var invokerFuncArgs=[];var destructors=[];';
const text = readFileSync(file, 'utf8');
const found = text.match(shared)?.length ?? 0;
if (found === 0 && text.split(perCall).length === 2) process.exit(0);
if (found !== 1) throw new Error(`${file}: expected one shared embind invoker, found ${found}`);
writeFileSync(file, text.replace(shared, perCall));
