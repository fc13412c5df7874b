export interface DetectedOs {
  readonly name: 'Windows' | 'macOS' | 'Linux' | 'iOS' | 'Android' | 'Unknown';
  readonly family: 'Windows' | 'Unix' | 'Linux' | 'Unknown';
  readonly version: string;
}

const WINDOWS_VERSIONS: readonly (readonly [string, string])[] = [
  ['windows nt 10.0', '10/11'],
  ['windows nt 6.3', '8.1'],
  ['windows nt 6.2', '8'],
  ['windows nt 6.1', '7'],
];

/** Names the operating system from the browser's user agent and platform, for error reports. */
export class OsDetector {
  static detect(
    userAgent: string = typeof navigator === 'undefined' ? '' : navigator.userAgent,
    platform: string = typeof navigator === 'undefined' ? '' : navigator.platform,
  ): DetectedOs {
    const agent = userAgent.toLowerCase();
    const system = platform.toLowerCase();
    // Phones first: an iPhone also says "Mac OS X", an Android phone "Linux".
    if (agent.includes('iphone') || agent.includes('ipad')) return { name: 'iOS', family: 'Unix', version: 'Mobile' };
    if (agent.includes('android')) return { name: 'Android', family: 'Linux', version: 'Mobile' };
    if (agent.includes('windows') || system.includes('win')) {
      const version = WINDOWS_VERSIONS.find(([marker]) => agent.includes(marker))?.[1] ?? 'Unknown';
      return { name: 'Windows', family: 'Windows', version };
    }
    if (agent.includes('macintosh') || agent.includes('mac os x') || system.includes('mac')) {
      const digits = /mac os x (\d+)[._](\d+)/.exec(agent);
      return { name: 'macOS', family: 'Unix', version: digits ? `${digits[1]}.${digits[2]}` : 'Unknown' };
    }
    if (agent.includes('linux') || system.includes('linux')) return { name: 'Linux', family: 'Unix', version: 'Unknown' };
    return { name: 'Unknown', family: 'Unknown', version: 'Unknown' };
  }
}
