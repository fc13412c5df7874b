import { OsDetector } from './os-detector';

describe('OsDetector.detect', () => {
  it.each([
    {
      what: 'an iPhone, which also says Mac OS X',
      agent: 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X) AppleWebKit/605.1.15 Mobile/15E148',
      platform: 'iPhone',
      os: { name: 'iOS', family: 'Unix', version: 'Mobile' },
    },
    {
      what: 'an Android phone, which also says Linux',
      agent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 Chrome/120.0 Mobile Safari/537.36',
      platform: 'Linux armv8l',
      os: { name: 'Android', family: 'Linux', version: 'Mobile' },
    },
    {
      what: 'Windows NT 10.0',
      agent: 'Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 Chrome/120.0',
      platform: 'Win32',
      os: { name: 'Windows', family: 'Windows', version: '10/11' },
    },
    {
      what: 'Windows NT 6.1',
      agent: 'Mozilla/5.0 (Windows NT 6.1; WOW64) AppleWebKit/537.36',
      platform: 'Win32',
      os: { name: 'Windows', family: 'Windows', version: '7' },
    },
    {
      what: 'Mac OS X 10_15_7',
      agent: 'Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 Version/17.0 Safari/605.1.15',
      platform: 'MacIntel',
      os: { name: 'macOS', family: 'Unix', version: '10.15' },
    },
    {
      what: 'Linux',
      agent: 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 Chrome/120.0',
      platform: 'Linux x86_64',
      os: { name: 'Linux', family: 'Unix', version: 'Unknown' },
    },
    {
      what: 'an unknown system',
      agent: 'SomeBrowser/1.0',
      platform: '',
      os: { name: 'Unknown', family: 'Unknown', version: 'Unknown' },
    },
  ])('names $what', ({ agent, platform, os }) => expect(OsDetector.detect(agent, platform)).toEqual(os));
});
