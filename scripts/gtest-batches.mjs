// Runs every test that ctest lists in a build folder, but many GoogleTest cases per process: under node each
// process first compiles the whole WebAssembly test executable, which costs more than most cases take.
// Usage: node scripts/gtest-batches.mjs <build folder> <parallel processes>
// Prints the output of failing batches, then "N passed, N failed" (every listed case counted once; a case a
// crashed process never reported counts as failed). Exits non-zero on any failure.
import { execFileSync, spawn } from 'node:child_process';

const [buildFolder, jobsText] = process.argv.slice(2);
const jobs = Number(jobsText);
if (!buildFolder || !Number.isInteger(jobs) || jobs < 1) {
  console.error('usage: node scripts/gtest-batches.mjs <build folder> <parallel processes>');
  process.exit(2);
}

// A whole batch may take as long as its cases could under ctest, where each had its own time-out.
const CASES_PER_BATCH = 40;
const FILTER = /^--gtest_filter=(.+)$/;

function listedTests() {
  const listing = execFileSync('ctest', ['--test-dir', buildFolder, '--show-only=json-v1'], {
    encoding: 'utf8',
    maxBuffer: 256 * 1024 * 1024,
  });
  return JSON.parse(listing).tests.map((test) => {
    const property = (name) => test.properties?.find((entry) => entry.name === name)?.value;
    return {
      name: test.name,
      command: test.command,
      directory: property('WORKING_DIRECTORY') ?? buildFolder,
      timeoutSeconds: property('TIMEOUT') ?? 1500,
    };
  });
}

// Cases of one executable (same command apart from the filter) go together; any other test runs alone.
function batchesOf(tests) {
  const groups = new Map();
  const batches = [];
  for (const test of tests) {
    const filterAt = test.command.findIndex((argument) => FILTER.test(argument));
    if (filterAt < 0) {
      batches.push({ ...test, cases: [test.name], gtest: false });
      continue;
    }
    const key = JSON.stringify([test.directory, test.command.filter((_, index) => index !== filterAt)]);
    if (!groups.has(key)) groups.set(key, []);
    groups.get(key).push({ test, filterAt, caseName: FILTER.exec(test.command[filterAt])[1] });
  }
  for (const members of groups.values()) {
    for (let start = 0; start < members.length; start += CASES_PER_BATCH) {
      const chunk = members.slice(start, start + CASES_PER_BATCH);
      const { test, filterAt } = chunk[0];
      const command = [...test.command];
      command[filterAt] = `--gtest_filter=${chunk.map((member) => member.caseName).join(':')}`;
      batches.push({
        name: `${chunk[0].test.name} and ${chunk.length - 1} more`,
        command,
        directory: test.directory,
        timeoutSeconds: chunk.reduce((sum, member) => sum + member.test.timeoutSeconds, 0),
        cases: chunk.map((member) => member.caseName),
        gtest: true,
      });
    }
  }
  return batches;
}

function run(batch) {
  return new Promise((resolveRun) => {
    const child = spawn(batch.command[0], batch.command.slice(1), { cwd: batch.directory });
    let output = '';
    child.stdout.on('data', (chunk) => (output += chunk));
    child.stderr.on('data', (chunk) => (output += chunk));
    const timer = setTimeout(() => {
      output += `\n(ended after ${batch.timeoutSeconds} s)\n`;
      child.kill('SIGKILL');
    }, batch.timeoutSeconds * 1000);
    child.once('error', (error) => (output += `\n${error.message}\n`));
    child.once('close', (code) => {
      clearTimeout(timer);
      resolveRun({ output, code });
    });
  });
}

// GoogleTest reports each case as "[       OK ] Name (N ms)", "[  SKIPPED ] Name (N ms)" (ctest counts it passed)
// or "[  FAILED  ] Name (N ms)".
function countsOf(batch, { output, code }) {
  if (!batch.gtest) return code === 0 ? { passed: 1, failed: 0, unreported: [] } : { passed: 0, failed: 1, unreported: [] };
  const reported = new Map();
  for (const [, verdict, name] of output.matchAll(/^\[(       OK |  SKIPPED |  FAILED  )\] (\S+) \(\d+ ms\)$/gm)) {
    reported.set(name, verdict !== '  FAILED  ');
  }
  const passed = batch.cases.filter((name) => reported.get(name) === true).length;
  const unreported = batch.cases.filter((name) => !reported.has(name));
  return { passed, failed: batch.cases.length - passed, unreported };
}

const batches = batchesOf(listedTests());
let passed = 0;
let failed = 0;
let next = 0;
async function worker() {
  while (next < batches.length) {
    const batch = batches[next];
    next += 1;
    const result = await run(batch);
    const counts = countsOf(batch, result);
    passed += counts.passed;
    failed += counts.failed;
    if (counts.failed > 0) {
      const unreported = counts.unreported.length > 0 ? ` (never reported: ${counts.unreported.join(', ')})` : '';
      process.stdout.write(`--- ${batch.name}: ${counts.failed} failed${unreported}\n${result.output}\n`);
    }
  }
}
await Promise.all(Array.from({ length: Math.min(jobs, batches.length) }, worker));
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 && passed > 0 ? 0 : 1);
