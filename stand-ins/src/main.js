// Runs the stand-ins until interrupted, printing where each one listens.
import { ConfigError, readConfig } from './config.js';
import { startStandIns } from './standIns.js';

async function main() {
  let config;
  try {
    config = readConfig();
  } catch (error) {
    if (error instanceof ConfigError) {
      process.stderr.write(`stand-ins: ${error.message}\n`);
      process.exit(2);
    }
    throw error;
  }
  const standIns = await startStandIns(config);
  process.stdout.write(`stand-ins: data in ${config.dataDir}\n`);
  for (const [name, value] of Object.entries(standIns.urls)) process.stdout.write(`stand-ins: ${name} ${value}\n`);
  const stop = async () => {
    await standIns.stop();
    process.exit(0);
  };
  process.once('SIGINT', stop);
  process.once('SIGTERM', stop);
}

main().catch((error) => {
  process.stderr.write(`stand-ins: ${error.stack ?? error}\n`);
  process.exit(1);
});
