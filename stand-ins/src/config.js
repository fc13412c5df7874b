// Settings of the stand-ins, read from the environment with local defaults.
import path from 'node:path';

export const DEFAULT_ORIGINS = ['qor://localhost', 'http://localhost:4200', 'http://127.0.0.1:4200'];
export const DEFAULT_PLAYER_DATABASES = ['table_soccer:orvl', 'table_soccer:wefo', 'table_soccer:jusk', 'table_soccer:drav'];

export class ConfigError extends Error {
  constructor(message) {
    super(message);
    this.name = 'ConfigError';
  }
}

function port(env, name, fallback) {
  const text = env[name];
  if (text === undefined || text === '') return fallback;
  const value = Number(text);
  if (!Number.isInteger(value) || value < 0 || value > 65535) {
    throw new ConfigError(`${name} must be a port number from 0 to 65535, not "${text}"`);
  }
  return value;
}

function list(env, name, fallback) {
  const text = env[name];
  if (text === undefined || text.trim() === '') return fallback;
  return text.split(',').map((item) => item.trim()).filter((item) => item !== '');
}

function positiveInteger(env, name, fallback) {
  const text = env[name];
  if (text === undefined || text === '') return fallback;
  const value = Number(text);
  if (!Number.isInteger(value) || value <= 0) throw new ConfigError(`${name} must be a positive integer, not "${text}"`);
  return value;
}

function integer(env, name, fallback) {
  const text = env[name];
  if (text === undefined || text === '') return fallback;
  const value = Number(text);
  if (!Number.isSafeInteger(value)) throw new ConfigError(`${name} must be a whole number, not "${text}"`);
  return value;
}

// "sport:organisation" pairs name the organisation player databases and the group allowed to read each.
export function parsePlayerDatabases(entries) {
  return entries.map((entry) => {
    const match = /^([a-z][a-z_]*):([a-z0-9_]+)$/.exec(entry);
    if (!match) throw new ConfigError(`player database "${entry}" must look like sport:organisation`);
    return { name: `playerdb-${match[1]}-${match[2]}`, group: match[2] };
  });
}

export function parseApiPath(text) {
  const trimmed = text.replace(/\/+$/, '');
  if (trimmed !== '' && !/^(\/[A-Za-z0-9._-]+)+$/.test(trimmed)) {
    throw new ConfigError(`the API path must look like /v1, not "${text}"`);
  }
  return trimmed;
}

export function readConfig(env = process.env) {
  const dataDir = env.QOR_STANDINS_DATA_DIR;
  if (!dataDir) throw new ConfigError('QOR_STANDINS_DATA_DIR must name the folder for the stand-ins data');
  const userPoolId = env.QOR_STANDINS_USER_POOL_ID || 'eu-central-1_LocalPool';
  if (!/^[a-z0-9-]+_[A-Za-z0-9]+$/.test(userPoolId)) {
    throw new ConfigError(`QOR_STANDINS_USER_POOL_ID must look like region_PoolName, not "${userPoolId}"`);
  }
  return {
    host: env.QOR_STANDINS_HOST || '127.0.0.1',
    poolPort: port(env, 'QOR_STANDINS_POOL_PORT', 4710),
    apiPort: port(env, 'QOR_STANDINS_API_PORT', 4711),
    couchPort: port(env, 'QOR_STANDINS_COUCH_PORT', 4712),
    registrationPort: port(env, 'QOR_STANDINS_REGISTRATION_PORT', 4713),
    analyticsPort: port(env, 'QOR_STANDINS_ANALYTICS_PORT', 4714),
    presentationPort: port(env, 'QOR_STANDINS_PRESENTATION_PORT', 9003),
    apiPath: parseApiPath(env.QOR_STANDINS_API_PATH ?? '/v1'),
    dataDir: path.resolve(dataDir),
    userPoolId,
    clientId: env.QOR_STANDINS_CLIENT_ID || 'brackoralocalstandinclient',
    adminGroup: env.QOR_STANDINS_ADMIN_GROUP || 'admin',
    origins: list(env, 'QOR_STANDINS_ORIGINS', DEFAULT_ORIGINS),
    playerDatabases: parsePlayerDatabases(list(env, 'QOR_STANDINS_PLAYER_DATABASES', DEFAULT_PLAYER_DATABASES)),
    maxBodyBytes: positiveInteger(env, 'QOR_STANDINS_MAX_BODY_BYTES', 16 * 1024 * 1024),
    // Added to the service clock, so a test can play a machine whose clock is off.
    clockOffsetMs: integer(env, 'QOR_STANDINS_CLOCK_OFFSET_MS', 0),
    tokenSeconds: 3600,
    refreshTokenSeconds: 30 * 24 * 3600,
    codeSeconds: 24 * 3600,
    quiet: env.QOR_STANDINS_QUIET === '1',
  };
}
