// The secure-remote-password variant the user-pool client computes: SHA-256, the 3072-bit group of RFC 3526,
// integers written as their minimal big-endian bytes with a leading zero byte when the top bit is set.
import crypto from 'node:crypto';

export const N = BigInt(
  '0xFFFFFFFFFFFFFFFFC90FDAA22168C234C4C6628B80DC1CD129024E088A67CC74020BBEA63B139B22514A08798E3404DD' +
    'EF9519B3CD3A431B302B0A6DF25F14374FE1356D6D51C245E485B576625E7EC6F44C42E9A637ED6B0BFF5CB6F406B7ED' +
    'EE386BFB5A899FA5AE9F24117C4B1FE649286651ECE45B3DC2007CB8A163BF0598DA48361C55D39A69163FA8FD24CF5F' +
    '83655D23DCA3AD961C62F356208552BB9ED529077096966D670C354E4ABC9804F1746C08CA18217C32905E462E36CE3B' +
    'E39E772C180E86039B2783A2EC07A28FB5C55DF06F4C52C9DE2BCBF6955817183995497CEA956AE515D2261898FA0510' +
    '15728E5A8AAAC42DAD33170D04507A33A85521ABDF1CBA64ECFB850458DBEF0A8AEA71575D060C7DB3970F85A6E1E4C7' +
    'ABF5AE8CDB0933D71E8C94E04A25619DCEE3D2261AD2EE6BF12FFA06D98A0864D87602733EC86A64521F2B18177B200C' +
    'BBE117577A615D6C770988C0BAD946E208E24FA074E5AB3143DB5BFCE0FD108E4B82D120A93AD2CAFFFFFFFFFFFFFFFF',
);
export const g = 2n;
const DERIVED_KEY_INFO = Buffer.from('Caldera Derived Key', 'utf8');

export function pad(value) {
  let hex = value.toString(16);
  if (hex.length % 2 !== 0) hex = `0${hex}`;
  if (/^[89a-f]/.test(hex)) hex = `00${hex}`;
  return Buffer.from(hex, 'hex');
}

function sha256(...parts) {
  const hash = crypto.createHash('sha256');
  for (const part of parts) hash.update(part);
  return hash.digest();
}

function toBigInt(bytes) {
  return bytes.length === 0 ? 0n : BigInt(`0x${bytes.toString('hex')}`);
}

export function modPow(base, exponent, modulus) {
  let result = 1n;
  let b = ((base % modulus) + modulus) % modulus;
  let e = exponent;
  while (e > 0n) {
    if (e & 1n) result = (result * b) % modulus;
    b = (b * b) % modulus;
    e >>= 1n;
  }
  return result;
}

const k = toBigInt(sha256(pad(N), pad(g)));

function privateKey(saltHex, poolName, userIdForSrp, password) {
  const inner = sha256(Buffer.from(`${poolName}${userIdForSrp}:${password}`, 'utf8'));
  return toBigInt(sha256(pad(BigInt(`0x${saltHex}`)), inner));
}

// What the pool keeps instead of a password.
export function createVerifier(poolName, userIdForSrp, password) {
  const saltHex = crypto.randomBytes(16).toString('hex');
  const verifier = modPow(g, privateKey(saltHex, poolName, userIdForSrp, password), N);
  return { salt: saltHex, verifier: verifier.toString(16) };
}

export function passwordMatches(poolName, userIdForSrp, password, stored) {
  const candidate = modPow(g, privateKey(stored.salt, poolName, userIdForSrp, password), N);
  const expected = Buffer.from(pad(BigInt(`0x${stored.verifier}`)));
  const actual = pad(candidate);
  return expected.length === actual.length && crypto.timingSafeEqual(expected, actual);
}

export function parseHexInteger(text) {
  if (typeof text !== 'string' || !/^[0-9a-fA-F]{1,2048}$/.test(text)) return null;
  return BigInt(`0x${text}`);
}

// The server's half of one sign-in: B to send, and the key both sides derive once A is known.
export function startServerExchange(stored) {
  const v = BigInt(`0x${stored.verifier}`);
  let b;
  let B;
  do {
    b = toBigInt(crypto.randomBytes(64));
    B = (k * v + modPow(g, b, N)) % N;
  } while (B === 0n);
  return { b, B };
}

export function deriveKey(exchange, stored, A) {
  if (A % N === 0n) return null;
  const u = toBigInt(sha256(pad(A), pad(exchange.B)));
  if (u === 0n) return null;
  const v = BigInt(`0x${stored.verifier}`);
  const S = modPow((A * modPow(v, u, N)) % N, exchange.b, N);
  return Buffer.from(crypto.hkdfSync('sha256', pad(S), pad(u), DERIVED_KEY_INFO, 16));
}

export function claimSignature(key, poolName, userIdForSrp, secretBlock, timestamp) {
  return crypto
    .createHmac('sha256', key)
    .update(Buffer.concat([Buffer.from(poolName, 'utf8'), Buffer.from(userIdForSrp, 'utf8'), secretBlock, Buffer.from(timestamp, 'utf8')]))
    .digest();
}
